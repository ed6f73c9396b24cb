#include "abacus/steps/MultiplicationRules.h"

#include <map>

#include "abacus/steps/AbacusAnimationHelper.h"

namespace AR::MultiplicationRules {

namespace {

/// One digit of the multiplicand. The values of a rule are in units of its place.
struct Digit
{
    int value;
    bool isFirst;
    bool isLast;

    bool IsOdd() const { return value % 2 == 1; }
    int FiveIfOdd() const { return IsOdd() ? 5 : 0; }
    /// To nine, but to ten for the last digit.
    int Complement() const { return (isLast ? 10 : 9) - value; }
    /// A lead below zero cannot be set on an empty rod, so small first digits pay it off here instead.
    int DebtUpTo(int limit) const { return isFirst && value <= limit ? -10 : 0; }
};

struct Rule
{
    /// What goes on the rod in front of the number, from its first digit.
    int (*lead)(int first);
    PartialArrays (*own)(Digit digit);
    /// What each rod gets from the digit to its right.
    int (*neighbour)(int next);
};

int Half(int digit)
{
    return digit / 2;
}

int Whole(int digit)
{
    return digit;
}

PartialArrays TimesThree(Digit d)
{
    PartialArrays arrays{{-d.value, 2 * d.Complement(), d.DebtUpTo(3)}};
    if (d.IsOdd())
        arrays.push_back({5 + d.DebtUpTo(1)});
    return arrays;
}

PartialArrays TimesFour(Digit d)
{
    PartialArrays arrays{{-d.value, d.Complement()}};
    if (d.IsOdd() || !d.isLast)
        arrays.push_back({d.FiveIfOdd() + d.DebtUpTo(1)});
    return arrays;
}

// clang-format off
const std::map<int, Rule> Rules{
    {2, {nullptr, [](Digit d) { return PartialArrays{{d.value}}; }, nullptr}},
    {3, {[](int first) { return std::max(first / 2 - 2, 0); }, TimesThree, Half}},
    {4, {[](int first) { return std::max(first / 2 - 1, 0); }, TimesFour, Half}},
    {5, {Half, [](Digit d) { return PartialArrays{{d.FiveIfOdd() - d.value}}; }, Half}},
    {6, {Half, [](Digit d) { return PartialArrays{{d.FiveIfOdd()}}; }, Half}},
    {7, {Half, [](Digit d) { return PartialArrays{{d.value}, {d.FiveIfOdd()}}; }, Half}},
    {8, {[](int first) { return std::max(first - 2, 0); },
         [](Digit d) { return PartialArrays{{-d.value, 2 * d.Complement(), d.DebtUpTo(1)}}; }, Whole}},
    {9, {[](int first) { return first - 1; },
         [](Digit d) { return PartialArrays{{-d.value, d.Complement()}}; }, Whole}},
    {11, {nullptr, [](Digit d) { return PartialArrays{{10 * d.value}}; }, nullptr}},
    {12, {nullptr, [](Digit d) { return PartialArrays{{10 * d.value}, {d.value}}; }, nullptr}},
};
// clang-format on

} // namespace

PartialArrays Partials(const std::vector<int>& digits, int multiplier)
{
    if (digits.empty() || !Rules.contains(multiplier))
        return {};
    const Rule& rule = Rules.at(multiplier);
    int place = AbacusAnimationHelper::Pow(static_cast<int>(digits.size()));

    PartialArrays arrays;
    if (rule.lead)
        arrays.push_back({place * rule.lead(digits.front())});
    for (size_t i = 0; i < digits.size(); ++i) {
        place /= 10;
        const bool isLast = i + 1 == digits.size();
        for (std::vector<int>& values : rule.own({digits[i], i == 0, isLast})) {
            for (int& value : values)
                value *= place;
            arrays.push_back(std::move(values));
        }
        if (rule.neighbour && !isLast)
            arrays.push_back({place * rule.neighbour(digits[i + 1])});
    }
    return arrays;
}

} // namespace AR::MultiplicationRules
