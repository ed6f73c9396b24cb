/*
 * Works out the finger moves for a sum on the rods. GetSteps picks the operation; a multiplication
 * first becomes a list of partial values, which ListToResult adds or subtracts one by one. Each
 * value is worked from its highest place down to the units, and PlusNumber and MinusNumber record
 * every rod change as a signed step. GetHandAction later splits one such step into upper and lower
 * bead moves, given the number shown before it.
 */
#include "abacus/steps/AbacusAnimationHelper.h"

#include <numeric>
#include <string>

#include "abacus/steps/MultiplicationRules.h"

namespace AR::AbacusAnimationHelper {

namespace {

Digits ToDigits(int number, size_t width = 0)
{
    Digits digits;
    for (const char character : std::to_string(number))
        if (character != '-')
            digits.push_back(character - '0');
    // Taking the maximum first keeps the unsigned subtraction from wrapping when the number is
    // longer than width. A 7 at width 3 becomes 0, 0, 7.
    digits.insert(digits.begin(), std::max(width, digits.size()) - digits.size(), 0);
    return digits;
}

long long ToNumber(const Digits& digits)
{
    return std::accumulate(digits.begin(), digits.end(), 0LL,
                           [](long long sum, int digit) { return sum * 10 + digit; });
}

/// Complements are the right hand's work, with the left one free to carry; otherwise it takes only the units.
void ChangeRod(Digits& digits, int index, int change, bool isComplement, std::vector<AbacusStep>& result)
{
    const Digits old = digits;
    digits[index] += change;
    // Comparing the whole numbers gives the step its place value: 27 with 3 added on the tens rod
    // becomes 57, so the step is 30.
    result.push_back({CompareNumbers(old, digits), isComplement || index == std::ssize(digits) - 1, isComplement});
}

std::vector<AbacusStep> AddOrSubtract(int left, int right, bool subtract)
{
    const size_t width = std::max(std::to_string(left).size(), std::to_string(right).size());
    Digits leftNumbers = ToDigits(left, width);
    Digits rightNumbers = ToDigits(right, width);
    // Comparing the lists digit by digit orders them like numbers only because both were padded to
    // the same width.
    if (subtract && leftNumbers < rightNumbers)
        return {};

    // Counted from the right, since a carry may lengthen both lists in front.
    std::vector<AbacusStep> steps;
    for (size_t place = width; place > 0; --place) {
        const auto index = static_cast<int>(leftNumbers.size() - place);
        if (subtract)
            MinusNumber(leftNumbers, index, rightNumbers[index], steps);
        else
            PlusNumber(leftNumbers, rightNumbers, index, rightNumbers[index], steps);
    }
    // Zero digits leave steps of 0, which must go because 0 is reserved for a reset.
    std::erase_if(steps, [](const AbacusStep& step) { return step.number == 0; });
    return steps;
}

} // namespace

AbacusResult GetSteps(int left, int right, GameType gameType)
{
    switch (gameType) {
    case GameType::PlusMinus:
    case GameType::Plus:
    case GameType::Minus: return {AddOrSubtract(left, right, gameType == GameType::Minus), PartialArrays()};
    case GameType::Multiply: {
        if (left == 0 || right == 0)
            return {};
        const PartialArrays partials = MultiplicationRules::Partials(ToDigits(left), right);
        return {ListToResult(left, partials), partials};
    }
    default: return {{}, PartialArrays()};
    }
}

void PlusNumber(Digits& leftNumbers, Digits& rightNumbers, int index, int number, std::vector<AbacusStep>& result)
{
    // The complement is taken off before the carry is added. For 95 + 17 the steps are -90, +100,
    // -3 and +10.
    for (; leftNumbers[index] + number > 9; number = 1) {
        ChangeRod(leftNumbers, index, number - 10, true, result);
        if (index > 0) {
            --index;
        } else {
            leftNumbers.insert(leftNumbers.begin(), 0);
            // Both lists grow together, so that an index still means the same place in each.
            rightNumbers.insert(rightNumbers.begin(), 0);
        }
    }
    ChangeRod(leftNumbers, index, number, false, result);
}

void MinusNumber(Digits& leftNumbers, int index, int number, std::vector<AbacusStep>& result)
{
    // A borrow can run over several rods: 100 - 1 gives +9, +90 and -100, passing through 109 and
    // 199.
    for (; index >= 0 && leftNumbers[index] < number; --index, number = 1)
        ChangeRod(leftNumbers, index, 10 - number, true, result);
    if (index < 0)
        result.clear();
    else
        ChangeRod(leftNumbers, index, -number, false, result);
}

std::vector<AbacusStep> ListToResult(int leftNumber, const PartialArrays& multiplySteps)
{
    std::vector<AbacusStep> steps;
    int current = leftNumber;
    for (const auto& partials : multiplySteps) {
        for (const int value : partials) {
            // The sign only chooses the operation, since ToDigits drops it. For 34 times 5 the
            // values 100, 20, 20 and -4 lead from 34 to 170.
            std::ranges::copy(AddOrSubtract(current, value, value < 0), std::back_inserter(steps));
            current += value;
        }
    }
    return steps;
}

int CompareNumbers(const Digits& oldNumbers, const Digits& newNumbers)
{
    return static_cast<int>(ToNumber(newNumbers) - ToNumber(oldNumbers));
}

HandAction GetHandAction(int current, const AbacusStep& abacusStep)
{
    if (abacusStep.reset)
        return {.abacusStep = abacusStep, .reset = true};

    const int column = static_cast<int>(ToDigits(abacusStep.number).size()) - 1;
    const int before = current / Pow(column) % 10;
    // The step must be one digit times its place, and current the number before it. For 27 and a
    // step of 30 the digit goes from 2 to 5, so bottom is -2 and top is 1.
    const int after = before + abacusStep.number / Pow(column);
    return {.abacusStep = abacusStep,
            .bottom = after % 5 - before % 5,
            .column = column,
            .currentNumber = after,
            .handType = abacusStep.rightHand ? HandType::Right : HandType::Left,
            .isRight = abacusStep.rightHand,
            .newBottomNumber = after % 5,
            .top = after / 5 - before / 5};
}

int Pow(int y)
{
    // The exponent must be 0 to 9: a higher one overflows a 32-bit int, and a negative one
    // truncates to 0, by which GetHandAction would then divide.
    return static_cast<int>(std::pow(10.0, y));
}

} // namespace AR::AbacusAnimationHelper
