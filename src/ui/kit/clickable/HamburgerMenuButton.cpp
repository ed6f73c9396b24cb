/*
 * While m_RotateButtonOnDrawerOpen is on, the drawer and not the press drives the icon's turn and
 * colour. RotateByValue therefore calls the base SetAnimationProgress, past the override that
 * drops the press fade.
 */
#include "ui/kit/clickable/HamburgerMenuButton.h"

#include "ui/kit/core/ComponentUtils.h"

void HamburgerMenuButton::OnValidate()
{
    AnimatableButton::OnValidate();
    m_CurrentColor = ComponentUtils::MixColorsByValue(m_StartColor, m_EndColor, m_RotationValue);
}

void HamburgerMenuButton::OnStart()
{
    OnValidate();
    RotateByValue(m_RotationValue);
}

void HamburgerMenuButton::SetAnimationProgress(float value)
{
    if (!m_RotateButtonOnDrawerOpen)
        AnimatableButton::SetAnimationProgress(value);
}

void HamburgerMenuButton::RotateByValue(float value)
{
    m_RotationValue = m_RotateButtonOnDrawerOpen ? std::clamp(value, 0.0f, 1.0f) : 0;
    if (!m_RotateButtonOnDrawerOpen)
        return;
    // Half open with the default angle gives -(0.5 * -180) = 90 degrees.
    if (QQuickItem* icon = m_InnerIcon.Item())
        icon->setRotation(-m_RotationValue * m_MaxRotationAngle);
    AnimatableButton::SetAnimationProgress(m_RotationValue);
}
