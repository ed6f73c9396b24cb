#pragma once

#include <optional>
#include <vector>

namespace AR {

/// One move of one hand on one rod, or the slide that clears the abacus.
struct AbacusStep
{
    /// What the step adds to the abacus: a digit times the place value of its rod. 0 only for a reset.
    int number = 0;
    bool rightHand = false;
    /// The other hand may move at the same time.
    bool useTwoHands = false;
    bool reset = false;

    bool operator==(const AbacusStep&) const = default;
};

/// The values that a multiplication adds to the abacus, grouped as they are taught.
using PartialArrays = std::vector<std::vector<int>>;

struct AbacusResult
{
    std::vector<AbacusStep> abacusSteps;
    /// Empty unless the operation is a multiplication; absent when one of its factors is 0.
    std::optional<PartialArrays> steps;
};

enum class HandType { Left = 0, Right = 1 };

/// What a step asks of the fingers.
struct HandAction
{
    AbacusStep abacusStep;
    /// The change in the number of counted lower beads.
    int bottom = 0;
    /// The rod, counted from the right.
    int column = 0;
    /// The rod's digit after the step.
    int currentNumber = 0;
    HandType handType = HandType::Left;
    bool isRight = false;
    int newBottomNumber = 0;
    /// 1 when the upper bead goes to the beam, -1 when it leaves it.
    int top = 0;
    bool reset = false;
};

} // namespace AR
