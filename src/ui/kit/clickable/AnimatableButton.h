#pragma once

#include "ui/kit/core/ThemeRoles.h"
#include "ui/kit/pointer/InteractiveObject.h"

namespace Components::Clickable {

/// A button whose icon and caption fade from the end colour to the start colour while it is pressed.
class AnimatableButton : public Components::InteractiveObject
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(m_Background)
    SCENE_OBJECT(m_Text)
    SCENE_OBJECT(m_InnerIcon)
    /// A disabled button ignores presses, but still reports clicks.
    SCENE_VALUE(bool, m_IsDisabled, false)
    SCENE_VALUE(bool, m_AnimateColoring, true)
    SCENE_VALUE(Attributes::Themed<Attributes::StartColor>, m_StartColor, {})
    SCENE_VALUE(Attributes::Themed<Attributes::EndColor>, m_EndColor, {})
    SCENE_VALUE(Attributes::Themed<Attributes::EndColor>, m_CurrentColor, {})
    SCENE_VALUE(QColor, m_BackgroundColor, {})
    SCENE_VALUE(Attributes::Themed<Attributes::DisabledDarkShade>, m_DisabledColor, {})
    /// Whole fades a second.
    SCENE_VALUE(float, m_AnimationSpeed, 30)

public:
    void OnValidate() override { ShowColor(m_EndColor); }
    void SetColors() override;
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;

    /// 0 is fully pressed, 1 at rest.
    virtual void SetAnimationProgress(float value);

protected:
    void OnFixedStep() override;
    void OnDisable() override { m_IsPressed = false; }

private:
    void ShowColor(const QColor& color);

    float m_CurAnimationProgress = 1;
};

} // namespace Components::Clickable

using Components::Clickable::AnimatableButton;
