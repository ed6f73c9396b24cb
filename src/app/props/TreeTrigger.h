#pragma once

#include "app/props/Clickable.h"

class ParticleSystem;

/// A tree that shakes and sheds petals when it is pressed. Its `click` follows a second later.
class TreeTrigger : public Clickable
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Clicked(const PressedObjects& components) override;
    void OnStart() override;
    void OnFrame() override;

private:
    static constexpr float shakeDelta = 0.04f;

    QVector3D defaultPosition;
    float shakeCounter = 0;
    QPointer<ParticleSystem> pSystem;
};
