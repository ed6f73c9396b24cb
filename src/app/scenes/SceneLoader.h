#pragma once

#include "engine/core/Component.h"

/// Builds the room from the bundles when its scene starts, under the Node that carries this component.
class SceneLoader : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(dedPlace)
    SCENE_OBJECT(schoolSignPlace)

protected:
    void OnStart() override;
};
