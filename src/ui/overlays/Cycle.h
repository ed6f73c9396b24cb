#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <cmath>

/// Runs `phase` from 0 to 1 over and over, in real time, while its item is shown.
class Cycle : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, seconds, 1)
    VIEW_STATE(float, phase, Phase, 0)

Q_SIGNALS:
    void viewChanged();

protected:
    void OnFrame() override { SetPhase(std::fmod(_phase + Time::RealDelta() / seconds, 1.0f)); }
};
