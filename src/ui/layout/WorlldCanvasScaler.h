#pragma once

#include "engine/core/Component.h"

/// Notes the size and scale for which a canvas in the 3D world was drawn.
class WorlldCanvasScaler : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, width, 1920)
    SCENE_VALUE(float, height, 1080)
    SCENE_VALUE(float, scaleX, 1)
    SCENE_VALUE(float, scaleY, 1)
};
