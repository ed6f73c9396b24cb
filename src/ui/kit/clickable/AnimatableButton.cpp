/*
 * Colours icon and caption by a progress that runs to 0 while pressed and back to 1 after release.
 * Each fixed step moves it, SetAnimationProgress mixes the colour, and ShowColor stores and paints
 * it. Without m_AnimateColoring, press and release switch the colour at once.
 */
#include "ui/kit/clickable/AnimatableButton.h"

#include "engine/core/Time.h"
#include "ui/kit/core/ComponentUtils.h"

void AnimatableButton::SetColors()
{
    if (!m_ChangeColor)
        return;
    Paint(m_Background, m_BackgroundColor);
    Paint(m_InnerIcon, m_CurrentColor);
    Paint(m_Text, m_CurrentColor);
}

void AnimatableButton::OnPointerDown(const PointerEvent& eventData)
{
    if (m_IsDisabled)
        return;
    InteractiveObject::OnPointerDown(eventData);
    if (!m_AnimateColoring)
        ShowColor(m_StartColor);
}

void AnimatableButton::OnPointerUp(const PointerEvent& eventData)
{
    if (m_IsDisabled)
        return;
    InteractiveObject::OnPointerUp(eventData);
    if (!m_AnimateColoring)
        ShowColor(m_EndColor);
}

void AnimatableButton::SetAnimationProgress(float value)
{
    ShowColor(ComponentUtils::MixColorsByValue(m_StartColor, m_EndColor, value));
}

void AnimatableButton::OnFixedStep()
{
    const bool arrived = m_IsPressed ? m_CurAnimationProgress < 0.0001f : m_CurAnimationProgress > 0.999f;
    if (m_IsDisabled || !m_AnimateColoring || arrived)
        return;
    const float step = m_AnimationSpeed * Time::FixedDelta;
    // The clamp makes the fade end exactly on its limit: with steps of 0.6 a press goes 1, 0.4, 0.
    m_CurAnimationProgress = std::clamp(m_CurAnimationProgress + (m_IsPressed ? -step : step), 0.0f, 1.0f);
    // This call is virtual, so a subclass can ignore the fade.
    SetAnimationProgress(m_CurAnimationProgress);
}

void AnimatableButton::ShowColor(const QColor& color)
{
    m_CurrentColor = color;
    SetColors();
}
