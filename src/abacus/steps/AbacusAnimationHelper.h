#pragma once

#include "abacus/steps/AbacusStep.h"
#include "net/records/GameType.h"

/// Breaks an operation down into the bead steps of the two-hand technique. Every value on the way must be
/// non-negative and have at most nine digits.
namespace AR::AbacusAnimationHelper {

/// One digit for each rod, the highest place first.
using Digits = std::vector<int>;

/// The steps that turn `left` into the result. Adding and subtracting go by the magnitude of `right`.
/// There are none for a difference below zero, or for a multiplier other than 2 to 9, 11 and 12.
AbacusResult GetSteps(int left, int right, GameType gameType);

/// Adds `number` on rod `index`. A carry out of the highest rod puts a 0 in front of both lists.
void PlusNumber(Digits& leftNumbers, Digits& rightNumbers, int index, int number, std::vector<AbacusStep>& result);
/// Subtracts `number` on rod `index`. A borrow past the highest rod empties `result`.
void MinusNumber(Digits& leftNumbers, int index, int number, std::vector<AbacusStep>& result);
/// The steps that add the partial values, one after another, to `leftNumber`.
std::vector<AbacusStep> ListToResult(int leftNumber, const PartialArrays& multiplySteps);
/// The new value less the old one.
int CompareNumbers(const Digits& oldNumbers, const Digits& newNumbers);
HandAction GetHandAction(int current, const AbacusStep& abacusStep);
int Pow(int y);

} // namespace AR::AbacusAnimationHelper
