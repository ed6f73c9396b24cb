/*
 * Turns a parameter and its number into the name of a clip on the body or face layer, and lets the
 * face talk or blink with the voice.
 */
#include "lessons/presenter/PresenterAnimator.h"

namespace {

constexpr float FadeSeconds = 0.2f;

} // namespace

void PresenterAnimator::SetInteger(const QString& name, int value)
{
    if (value != 0)
        (name.endsWith(u"Face") ? faceLayer : bodyLayer)->CrossFade(name + QString::number(value), FadeSeconds);
}

void PresenterAnimator::OnFrame()
{
    const QString wanted = voice->IsPlaying() ? "Talk" : "Blink";
    const QString before = std::exchange(faceLayer->defaultClip, wanted);
    if (before != wanted && faceLayer->CurrentClip() == before) // An expression plays to its end first.
        faceLayer->Rebind(FadeSeconds);
}
