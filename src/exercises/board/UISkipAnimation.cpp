/*
 * Hides the button on a click, then skips the animation if an animator exists.
 */
#include "exercises/board/UISkipAnimation.h"

#include "abacus/character/KelintaAnimator.h"

void UISkipAnimation::OnClick()
{
    Toggle(false);
    if (auto* grandpa = KelintaAnimator::I())
        grandpa->SkipAnimation();
}
