#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <cmath>

/// Pulses a text's outline, once in 1.2 s.
class UIShadowAnimator : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// From 0 to 0.12.
    VIEW_STATE(float, outlineWidth, OutlineWidth, 0)

Q_SIGNALS:
    void viewChanged();

protected:
    void OnFrame() override
    {
        constexpr double Widest = 0.12;
        SetOutlineWidth(float(Widest - std::abs(std::fmod(Time::Now() * 0.2, 2 * Widest) - Widest)));
    }
};
