/*
 * Keeps the state in m_IsOn and the knob's travel, 0 for off and 1 for on, in m_CurMoveX;
 * ChangeView turns the travel into colours and a place. A switch raises its events at once, while
 * an animated knob follows in OnFixedStep.
 */
#include "ui/kit/clickable/KitToggle.h"

#include "engine/core/Time.h"
#include "ui/kit/core/ComponentUtils.h"

namespace Components::Clickable {

void Toggle::OnValidate()
{
    // Measured once and before ChangeView, which moves the knob away from the place the scene gave
    // it.
    if (!_reach)
        _reach = std::abs(float(m_Knob->x()) - MiddleX());
    ChangeView(RestingTravel());
    SetIsDisabled(m_IsDisabled);
}

void Toggle::SetIsOn(bool on)
{
    if (m_IsDisabled || on == m_IsOn)
        return;
    m_IsOn = on;
    if (!m_AnimateToggling)
        ChangeView(RestingTravel());
    ValueChange.Raise(on);
    Q_EMIT toggled(on);
}

void Toggle::SetIsDisabled(bool disabled)
{
    m_IsDisabled = disabled;
    if (disabled) {
        Paint(m_Background, m_BackgroundDisabledColor);
        Paint(m_Knob, m_KnobDisabledColor);
    } else {
        ChangeView(RestingTravel());
    }
}

void Toggle::OnFixedStep()
{
    constexpr float speed = 15;
    // Steps shrink as the knob nears its end, so thresholds decide when it has arrived.
    const bool arrived = m_IsOn ? m_CurMoveX > 0.9899f : m_CurMoveX < 0.0001f;
    if (!m_IsDisabled && m_AnimateToggling && !arrived)
        ChangeView(ComponentUtils::MoveTowards(m_CurMoveX, RestingTravel(), speed * Time::FixedDelta));
}

float Toggle::MiddleX() const
{
    return float(m_Knob->parentItem()->width() - m_Knob->width()) / 2;
}

void Toggle::ChangeView(float knobMovePercent)
{
    m_CurMoveX = knobMovePercent;
    const float blend = m_ChangeColorOnSwitch ? knobMovePercent : 1;
    Paint(m_Knob, ComponentUtils::MixColorsByValue(m_KnobOffColor, m_KnobOnColor, blend));
    Paint(m_Background, ComponentUtils::MixColorsByValue(m_BackgroundOffColor, m_BackgroundOnColor, blend));
    // With a reach of 10, travel 0 lies 10 left of the middle and travel 1 lies 10 right.
    if (_reach)
        m_Knob->setX(MiddleX() + std::lerp(-*_reach, *_reach, knobMovePercent));
}

} // namespace Components::Clickable
