/*
 * A component that needs five sliders and a label for each from its scene, and joins them to the
 * constants when it starts.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

namespace Components {

/// A developer's sliders for the constants that all drawers share.
class DrawerSettingsPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Slider, m_OpeningDelta)
    SCENE_REF(Slider, m_ClosingDelta)
    SCENE_REF(Slider, m_AnimationSpeed)
    SCENE_REF(Slider, m_TimeBetweenChecks)
    SCENE_REF(Slider, m_MinDistToOpen)
    SCENE_REF(Label, m_OpeningDeltaText)
    SCENE_REF(Label, m_ClosingDeltaText)
    SCENE_REF(Label, m_AnimationSpeedText)
    SCENE_REF(Label, m_TimeBetweenChecksText)
    SCENE_REF(Label, m_MinDistToOpenText)

protected:
    void OnStart() override;

private:
    // The slider's handler keeps the raw `constant` pointer, so it must point to something that
    // outlives the subscription, as a static member does.
    void Bind(float* constant, Slider* slider, QPointer<Label> label, const QString& caption, int decimals);
};

} // namespace Components
