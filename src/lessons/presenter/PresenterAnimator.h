#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/world/Animator.h"

/// The presenter's animation controller. Setting the parameter "POS" to 3 plays the clip "POS3" to its end; 0 selects
/// nothing. The face has a layer of its own, so that an expression can lie over any gesture.
class PresenterAnimator : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Animator, bodyLayer)
    SCENE_REF(Animator, faceLayer)
    /// The mouth moves while it plays.
    SCENE_REF(AudioSource, voice)

public:
    void SetInteger(const QString& name, int value);
    /// Seconds.
    float BodyStateLength() const { return bodyLayer->Length(bodyLayer->CurrentClip()); }

protected:
    void OnFrame() override;
};
