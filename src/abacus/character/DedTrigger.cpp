/*
 * Connects the collider's press to a greeting, given only while a grandpa exists, his queue is
 * idle and no UI is pressed.
 */
#include "abacus/character/DedTrigger.h"

#include "abacus/character/KelintaAnimator.h"
#include "engine/input/Input.h"
#include "engine/world/Collider.h"

void DedTrigger::OnCreate()
{
    const auto greet = [] {
        auto* grandpa = KelintaAnimator::I();
        if (grandpa && !grandpa->PlayingQueue() && Input::PressedUi().empty())
            grandpa->Hello();
    };
    if (const auto* collider = Object().GetComponent<Collider>())
        connect(collider, &Collider::pointerPressed, this, greet);
}
