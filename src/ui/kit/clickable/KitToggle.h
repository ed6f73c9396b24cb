#pragma once

#include "ui/kit/pointer/InteractiveObject.h"

namespace Components::Clickable {

/// A switch whose knob slides between the place that the scene gives it and that place mirrored.
class Toggle : public Components::InteractiveObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KitToggle)
    /// Off, it always has its on colours.
    SCENE_VALUE(bool, m_ChangeColorOnSwitch, false)
    SCENE_OBJECT(m_Background)
    SCENE_REF(QQuickItem, m_Knob)
    SCENE_VALUE(QColor, m_KnobOffColor, {})
    SCENE_VALUE(QColor, m_KnobOnColor, {})
    SCENE_VALUE(QColor, m_BackgroundOffColor, {})
    SCENE_VALUE(QColor, m_BackgroundOnColor, {})
    SCENE_VALUE(QColor, m_BackgroundDisabledColor, {})
    SCENE_VALUE(QColor, m_KnobDisabledColor, {})
    SCENE_VALUE(bool, m_IsOn, false)
    SCENE_VALUE(bool, m_IsDisabled, false)
    SCENE_VALUE(bool, m_AnimateToggling, true)

public:
    bool IsOn() const { return m_IsOn; }
    /// Ignored while disabled.
    void SetIsOn(bool on);
    bool IsDisabled() const { return m_IsDisabled; }
    void SetIsDisabled(bool disabled);

    void OnValidate() override;
    /// Only switches: the click is neither raised nor handed on.
    void OnPointerClick(const PointerEvent&) override { SetIsOn(!m_IsOn); }

    Event<bool> ValueChange;

Q_SIGNALS:
    void toggled(bool on);

protected:
    void OnFixedStep() override;

private:
    float RestingTravel() const { return m_IsOn ? 1 : 0; }
    float MiddleX() const;
    void ChangeView(float knobMovePercent);

    float m_CurMoveX = 0;
    /// How far from the middle the knob rests; known from the first validation on.
    std::optional<float> _reach;
};

} // namespace Components::Clickable
