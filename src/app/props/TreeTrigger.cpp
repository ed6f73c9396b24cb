/*
 * Answers a press with a short shake and particles, and hands the press to Clickable::Clicked
 * after ClickDelay. Clicked only sets shakeCounter; OnFrame counts it down and moves the tree.
 */
#include "app/props/TreeTrigger.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/world/ParticleSystem.h"
#include "net/rest/ApiHelper.h"

namespace {

constexpr float ShakeSeconds = 0.25f;
constexpr float ClickDelay = 1;

} // namespace

void TreeTrigger::Clicked(const PressedObjects& components)
{
    if (!IsMeant(components))
        return;
    ApiHelper::Invoke({this, [this, components] { Clickable::Clicked(components); }}, ClickDelay);
    shakeCounter = ShakeSeconds;
    if (pSystem)
        pSystem->Play();
}

void TreeTrigger::OnStart()
{
    defaultPosition = Object().LocalPosition();
    pSystem = Object().GetComponentInChildren<ParticleSystem>();
}

void TreeTrigger::OnFrame()
{
    if (shakeCounter <= 0)
        return;
    const auto jolt = [] { return Random::Range(-shakeDelta, shakeDelta); };
    shakeCounter -= Time::Delta();
    // Jolts add up from frame to frame, so the last step must restore the position saved in
    // OnStart.
    Object().SetLocalPosition(shakeCounter > 0 ? Object().LocalPosition() + QVector3D{jolt(), jolt(), jolt()}
                                               : defaultPosition);
}
