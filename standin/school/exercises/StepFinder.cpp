/*
 * Builds candidate numbers digit by digit from the left, then tests each as a whole. Find tries
 * the leading digits, Complete fills the lower places with PickDigit, and IsAllowed decides
 * whether the number may be offered. LeadsTo and CanGoOn look ahead by searching the steps that
 * could follow. Candidates come from the caller's random generator, so the same position can give
 * different numbers from call to call.
 */
#include "standin/school/exercises/StepFinder.h"

#include <algorithm>
#include <array>

namespace Standin {

using Game = Exercise::Game;
using Shape = Exercise::Shape;

int PowerOfTen(int exponent)
{
    return exponent <= 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

StepFinder::StepFinder(const Exercise& exercise, qint64 ceiling, std::mt19937& random)
    : _exercise(exercise), _ceiling(ceiling), _random(random)
{
    // Shifting the chosen set down until it is empty marks every topic up to the highest chosen
    // one: topic 3 alone gives 3, 2, 1 and 0.
    for (BeadRules::Topics chosen = exercise.topics; chosen.any(); chosen >>= 1)
        _known |= chosen;
}

bool StepFinder::IsAllowed(qint64 total, qint64 number) const
{
    // MovesOf must not be given a negative sum, so this test comes first.
    if (total + number < 0)
        return false;
    const BeadRules::Moves moves = BeadRules::MovesOf(total, number);
    // A total that only rises or only falls has to pass every ten and hundred, taught or not.
    if (_exercise.game != Game::PlusMinus)
        return (moves.digits & ~_known).none();
    return total + number < _ceiling && ((moves.digits | moves.carries) & ~_known).none();
}

int StepFinder::PickDigit(int rod, int sign, std::optional<int> wantedTopic)
{
    std::array<int, 10> digits{};
    int count = 1; // Leaving the rod alone is always allowed.
    for (int digit = 1; digit <= 9; ++digit) {
        if (_known[BeadRules::TopicOfMove(rod, sign * digit)])
            digits[count++] = digit;
    }
    std::shuffle(digits.begin(), digits.begin() + count, _random);
    // Without a wanted topic nothing matches, and the shuffled front is taken, which may be 0.
    // TopicOfMove takes no change of 0, hence the test for it.
    const auto wanted = std::find_if(digits.begin(), digits.begin() + count, [&](int digit) {
        return digit != 0 && BeadRules::TopicOfMove(rod, sign * digit) == wantedTopic;
    });
    return wanted == digits.begin() + count ? digits.front() : *wanted;
}

/// Fills in the digits after the signed leading one.
int StepFinder::Complete(qint64 total, int leadingDigit, Shape shape, std::optional<int> wantedTopic)
{
    const int sign = leadingDigit < 0 ? -1 : 1;
    int number = leadingDigit;
    // Working from the left leaves the lower rods untouched until their turn, so their digits can
    // be read from the starting total. With three digits, a leading -4 becomes -444 when
    // symmetric; when round, the units stay 0.
    for (int place = PowerOfTen(_exercise.digits - 1) / 10; place > 0; place /= 10) {
        number *= 10;
        if (shape == Shape::Symmetric)
            number += leadingDigit;
        else if (shape == Shape::Any || place > 1)
            number += sign * PickDigit(static_cast<int>(total / place % 10), sign, wantedTopic);
    }
    return number;
}

std::vector<int> StepFinder::Find(Position from, int topic, Shape shape)
{
    std::vector<int> steps;
    const auto offer = [&](int number) {
        if (number != -from.last && std::ranges::count(steps, number) == 0 && IsAllowed(from.total, number))
            steps.push_back(number);
    };

    const int leadingPlace = PowerOfTen(_exercise.digits - 1);
    const int rod = static_cast<int>(from.total / leadingPlace % 10);
    const int lowest = _exercise.game == Game::Plus ? 1 : -9;
    const int highest = _exercise.game == Game::Minus ? -1 : 9;
    for (int leading = lowest; leading <= highest; ++leading) {
        if (leading == 0 || !_known[BeadRules::TopicOfMove(rod, leading)])
            continue;
        const size_t before = steps.size();
        offer(Complete(from.total, leading, shape, topic));
        offer(Complete(from.total, leading, shape, std::nullopt));
        // When both tries add nothing, zeros after the leading digit are the last resort, such as
        // 400. That would break a symmetric shape.
        if (steps.size() == before && shape != Shape::Symmetric)
            offer(leading * leadingPlace);
    }
    std::ranges::shuffle(steps, _random);
    return steps;
}

std::vector<int> StepFinder::Steps(Position from, int topic)
{
    return Find(from, topic, _exercise.shape);
}

std::vector<int> StepFinder::StepsOfAnyShape(Position from, int topic)
{
    return Find(from, topic, Shape::Any);
}

// Follows freshly drawn steps, so false means that no way was found among those, not that none
// exists.
bool StepFinder::LeadsTo(int topic, Position from, int number, int further)
{
    if (further == 0)
        return BeadRules::MovesOf(from.total, number).digits[topic];
    const Position next = from.After(number);
    return std::ranges::any_of(Steps(next, topic), [&](int step) { return LeadsTo(topic, next, step, further - 1); });
}

bool StepFinder::CanGoOn(Position from, int steps)
{
    // Only symmetric numbers run out: once carries have set the rods apart, no digit may suit them all.
    constexpr int Foresight = 3;
    if (steps == 0 || _exercise.shape != Shape::Symmetric)
        return true;
    // The cap keeps the search at most three steps deep: 10 goes on as 2, then 1, then 0. The
    // topic passed here has no effect, since symmetric numbers are completed without it.
    return std::ranges::any_of(Steps(from, 0),
                               [&](int step) { return CanGoOn(from.After(step), std::min(steps, Foresight) - 1); });
}

} // namespace Standin
