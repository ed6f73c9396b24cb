/*
 * Forwards manual commands to the `AbacusAnimator` singleton, which is looked up when the
 * component is enabled.
 */
#include "abacus/hands/TestHandsAnimation.h"

#include "abacus/hands/AbacusAnimator.h"
#include "abacus/steps/AbacusAnimationHelper.h"
#include "engine/core/Singleton.h"

namespace AR::Utils {

void TestHandsAnimation::OnEnable()
{
    abacusAnimator = Singleton<AbacusAnimator>::I();
}

void TestHandsAnimation::Run()
{
    const auto steps = AbacusAnimationHelper::GetSteps(leftNumber, rightNumber, static_cast<GameType>(gameType));
    abacusAnimator->Init(leftNumber, steps, false, false, true);
}

void TestHandsAnimation::Stop()
{
    abacusAnimator->Stop();
}

void TestHandsAnimation::Next()
{
    // Calls the end-of-move callback directly; the left hand's own clip and state are untouched.
    abacusAnimator->hands->leftHand->onEndMove(0, false);
}

void TestHandsAnimation::Add(int value)
{
    abacusAnimator->Add(value, -1);
}

} // namespace AR::Utils
