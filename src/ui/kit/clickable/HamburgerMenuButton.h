#pragma once

#include "ui/kit/clickable/AnimatableButton.h"

namespace Components::Clickable {

/// The menu button, whose icon turns and goes from the start to the end colour as its drawer opens.
class HamburgerMenuButton : public Components::Clickable::AnimatableButton
{
    Q_OBJECT
    QML_ELEMENT
    /// Off, it is an ordinary button that fades when pressed.
    SCENE_VALUE(bool, m_RotateButtonOnDrawerOpen, true)
    /// In degrees; negative is clockwise.
    SCENE_VALUE(float, m_MaxRotationAngle, -180)

public:
    void OnValidate() override;
    void SetAnimationProgress(float value) override;
    /// `value` is how far the drawer is open, from 0 to 1.
    void RotateByValue(float value);

protected:
    void OnStart() override;

private:
    float m_RotationValue = 0;
};

} // namespace Components::Clickable

using Components::Clickable::HamburgerMenuButton;
