#pragma once

#include "abacus/hands/AbacusAnimator.h"

namespace AR::Utils {

/// Brings the camera that carries it to the abacus, and shows the hands when it looks at it.
class CameraMover : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(targetCamera)
    SCENE_OBJECT(startCamera)
    SCENE_REF(AR::AbacusAnimator, abacusAnimator)

public:
    using Component::Component;

    /// In AR the device is the camera, so nothing moves.
    Q_INVOKABLE void Init(bool isAr);

    bool moveCameraToTarget = false;
    /// Until the hands have glided in.
    bool waitAnimation = false;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    enum class AnimState { Turning = 0, Arrived = 1 };

    void Turn();

    AnimState animState = AnimState::Turning;
    /// Degrees a frame.
    float rotationSpeed = 0;
};

} // namespace AR::Utils
