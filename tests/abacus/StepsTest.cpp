#include <gmock/gmock.h>

#include "abacus/steps/AbacusAnimationHelper.h"

using namespace AR;
using namespace AR::AbacusAnimationHelper;
using enum GameType;

namespace {

/// "R" or "L" for the hand, and "&" where the other one may move too.
std::string Describe(const AbacusResult& result)
{
    QStringList words;
    for (const AbacusStep& step : result.abacusSteps)
        words << QString::asprintf("%+d%s%s", step.number, step.rightHand ? "R" : "L", step.useTwoHands ? "&" : "");
    return words.join(' ').toStdString();
}

/// Works the steps on rods of five beads. Nothing when one of them cannot be made.
std::optional<int> Replay(int value, const AbacusResult& result)
{
    for (const AbacusStep& step : result.abacusSteps) {
        const HandAction action = GetHandAction(value, step);
        const int place = Pow(action.column);
        const int upper = value / place % 10 / 5 + action.top;
        const int lower = value / place % 5 + action.bottom;
        const int moved = (5 * action.top + action.bottom) * place;
        if (moved == 0 || moved != step.number || upper < 0 || upper > 1 || lower < 0 || lower > 4)
            return std::nullopt;
        value += moved;
    }
    return value;
}

/// Every small number, then a spread up to `limit` with the runs of nines and zeros that carry farthest.
std::vector<int> Operands(int dense, int limit)
{
    std::vector<int> numbers;
    for (int number = 0; number <= limit; number += number < dense ? 1 : number / 5 + 1)
        numbers.push_back(number);
    for (long long power = 1000; power - 1 <= limit; power *= 10)
        numbers.insert(numbers.end(), {static_cast<int>(power - 1), static_cast<int>(power / 10)});
    return numbers;
}

} // namespace

TEST(Steps, GoToTheHandsAsTheTechniqueSays)
{
    const std::vector<std::tuple<int, GameType, int, std::string>> cases{
        {4, Plus, 3, "+3R"},
        {4, PlusMinus, 7, "-3R& +10L"},
        {99, Plus, 1, "-9R& -90R& +100L"},
        {0, Plus, 123, "+100L +20L +3R"},
        {95, Plus, 17, "-90R& +100L -3R& +10L"},
        {12, Minus, 5, "+5R& -10L"},
        {12, Minus, -5, "+5R& -10L"},
        {100, Minus, 1, "+9R& +90R& -100L"},
        {25, Plus, 0, ""},
        {13, Minus, 21, ""},
        {4, GuessNumber, 3, ""},
        {7, Multiply, 1, ""},
        {7, Multiply, 10, ""},
        {7, Multiply, -2, ""},
    };
    for (const auto& [left, type, right, expected] : cases)
        EXPECT_EQ(Describe(GetSteps(left, right, type)), expected) << left << ", " << right;
}

TEST(Steps, MultiplicationGoesDigitByDigit)
{
    const std::vector<std::tuple<int, int, std::optional<PartialArrays>>> cases{
        {12, 3, PartialArrays{{0}, {-10, 160, -100}, {-50}, {10}, {-2, 16, 0}}},
        {45, 3, PartialArrays{{0}, {-40, 100, 0}, {20}, {-5, 10, 0}, {5}}},
        {7, 4, PartialArrays{{20}, {-7, 3}, {5}}},
        {26, 4, PartialArrays{{0}, {-20, 70}, {0}, {30}, {-6, 4}}},
        {25, 8, PartialArrays{{0}, {-20, 140, 0}, {50}, {-5, 10, 0}}},
        {12, 12, PartialArrays{{100}, {10}, {20}, {2}}},
        {0, 7, std::nullopt},
        {9, 0, std::nullopt},
    };
    for (const auto& [left, right, expected] : cases)
        EXPECT_EQ(GetSteps(left, right, Multiply).steps, expected) << left << " * " << right;
}

TEST(Steps, AlwaysLeadFromTheFirstOperandToTheResult)
{
    constexpr int Largest = 999'999'999;
    const std::vector<int> operands = Operands(110, Largest);
    for (const int left : operands) {
        for (const int right : operands) {
            if (left <= Largest - right) {
                ASSERT_EQ(Replay(left, GetSteps(left, right, Plus)), left + right) << left << " + " << right;
            }
            if (left >= right) {
                ASSERT_EQ(Replay(left, GetSteps(left, right, Minus)), left - right) << left << " - " << right;
            }
        }
    }
    for (const int left : Operands(2100, 9'999'999))
        for (const int factor : {2, 3, 4, 5, 6, 7, 8, 9, 11, 12})
            ASSERT_EQ(Replay(left, GetSteps(left, factor, Multiply)), left * factor) << left << " * " << factor;
}
