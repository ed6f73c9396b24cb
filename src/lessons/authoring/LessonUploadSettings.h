#pragma once

#include "engine/core/Component.h"

/// Where finished lessons lie, and where they belong in the lesson source. That is a plain web folder, so they are
/// uploaded with the school's own tools.
class LessonUploadSettings : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, pathToDirectory, "Lessons")
    SCENE_VALUE(QString, pathOnServer, "Russian")
};
