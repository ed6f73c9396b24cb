#pragma once

#include "abacus/steps/AbacusStep.h"

/// Multiplying on the abacus without a times table: the multiplicand stays on the rods, and each of its digits adds
/// a few values made from itself and its right-hand neighbour.
namespace AR::MultiplicationRules {

/// What to add to the number of these `digits` (highest place first). Empty for a multiplier without a rule.
PartialArrays Partials(const std::vector<int>& digits, int multiplier);

} // namespace AR::MultiplicationRules
