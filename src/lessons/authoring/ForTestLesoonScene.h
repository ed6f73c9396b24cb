#pragma once

#include "lessons/source/LessonDownloader.h"

/// Lets the lesson scene run on its own, without a session and the pupil's panels.
class ForTestLesoonScene : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(lessonPanel)
    /// What else the scene would get from an edition, such as the dictation.
    SCENE_TEMPLATE(services)
    SCENE_OBJECT(canvas)
    SCENE_REF(LessonDownloader, lessonDownloader)
    /// A `SystemLanguage`.
    SCENE_VALUE(int, language, static_cast<int>(SystemLanguage::English))

protected:
    void OnStart() override;
};
