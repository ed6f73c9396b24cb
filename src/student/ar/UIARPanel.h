#pragma once

#include "engine/core/Component.h"

/// The button that leads to the cards and the camera.
class UIARPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Only the AR edition has the scene.
    Q_PROPERTY(bool offered READ IsOffered CONSTANT)

public:
    static bool IsOffered();
    Q_INVOKABLE static void LoadAR();
};
