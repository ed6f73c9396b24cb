#include "standin/school/exercises/Exercise.h"

#include "standin/school/exercises/StepFinder.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Standin {
namespace {

using Game = Exercise::Game;

/// Even the rarest topic can be reached after this many steps that prepare it.
constexpr int LongestRunUp = 2;
/// One step in this many practises a chosen topic, at least.
constexpr int Share = LongestRunUp + 1;
/// Short exercises miss their share by chance, and are cheap to make again.
constexpr int StepsOfAllAttempts = 600;

int Between(int lowest, int highest, std::mt19937& random)
{
    return std::uniform_int_distribution(lowest, highest)(random);
}

/// Fifty or a hundred, grown by tens until it is as wide as the other numbers.
int ScaledBase(const Exercise& exercise)
{
    int base = exercise.base;
    while (base != 0 && base < PowerOfTen(exercise.digits - 1))
        base *= 10;
    return base;
}

/// One try at an exercise, made a step at a time.
class Draft
{
public:
    Draft(const Exercise& exercise, std::mt19937& random)
        : _exercise(exercise), _random(random), _base(ScaledBase(exercise)),
          _finder(exercise, std::max(PowerOfTen(exercise.digits + 1), 2 * _base), random)
    {
        if (exercise.game == Game::Minus) {
            MakeSubtraction();
            return;
        }
        // Before five is taught, fifty cannot be set.
        if (_base != 0 && _finder.IsAllowed(0, _base))
            Append(_base);
        else
            _base = 0;
        AppendSteps();
    }

    const std::vector<int>& Numbers() const { return _numbers; }
    /// How many steps the share lacks, then how many lack the shape. Less is better.
    std::pair<int, int> Flaws() const
    {
        return {std::max(0, (_exercise.count + Share - 1) / Share - _practised), _misshapen};
    }

private:
    /// The steps depend only on the low rods, so they are made first, from a start that has plenty above those rods.
    /// The first number then keeps only as much of the plenty as the steps need.
    void MakeSubtraction()
    {
        const int unit = std::max(_exercise.base, 1);
        const int cycle = std::max(PowerOfTen(_exercise.digits), unit > 1 ? 100 : 1);
        int first = Between(0, cycle / unit - 1, _random) * unit;
        _position.total = qint64{cycle} * Exercise::MostNumbers + first;
        _numbers.push_back(0);
        AppendSteps();

        const int needed =
            std::max(-std::accumulate(_numbers.begin(), _numbers.end(), 0) + 1, PowerOfTen(_exercise.digits - 1));
        while (first < needed)
            first += cycle;
        _numbers.front() = first;
    }

    void AppendSteps()
    {
        while (std::ssize(_numbers) < _exercise.count)
            Append(NextStep());
    }

    void Append(int number)
    {
        const BeadRules::Topics used = BeadRules::MovesOf(_position.total, number).digits & _exercise.topics;
        _practised += used.any();
        for (int topic = 0; topic < BeadRules::TopicCount; ++topic)
            _uses[topic] += used[topic];
        if (used[_topic]) {
            _topic = NextTopic();
            _runUp = NextRunUp();
        }
        _numbers.push_back(number);
        _position = _position.After(number);
    }

    int NextStep()
    {
        const std::vector<int> shaped = Ordered(_finder.Steps(_position, _topic));
        if (const std::optional<int> step = TowardsTopic(shaped))
            return *step;
        if (!shaped.empty() && _practised * Share > std::ssize(_numbers))
            return shaped.front();

        // The shape gives way when it leaves no step, or none that keeps up the share.
        const std::vector<int> any = Ordered(_finder.StepsOfAnyShape(_position, _topic));
        const int step = TowardsTopic(any).value_or(shaped.empty() ? any.at(0) : shaped.front());
        _misshapen += _exercise.shape != Exercise::Shape::Any && std::ranges::count(shaped, step) == 0;
        return step;
    }

    std::optional<int> TowardsTopic(const std::vector<int>& steps)
    {
        const int later = _exercise.count - static_cast<int>(_numbers.size()) - 1;
        for (const int runUp : RunUpsToTry()) {
            const auto found = std::ranges::find_if(steps, [&](int step) {
                return runUp <= later && _finder.LeadsTo(_topic, _position, step, runUp) &&
                       _finder.CanGoOn(_position.After(step), later);
            });
            if (found != steps.end()) {
                _runUp = std::max(0, runUp - 1);
                return *found;
            }
        }
        return std::nullopt;
    }

    /// The planned one, then the others in any order.
    std::array<int, LongestRunUp + 1> RunUpsToTry()
    {
        std::array<int, LongestRunUp + 1> runUps{};
        std::iota(runUps.begin(), runUps.end(), 0);
        std::swap(runUps.front(), runUps[_runUp]);
        std::shuffle(runUps.begin() + 1, runUps.end(), _random);
        return runUps;
    }

    /// Those that head for the base first, so that the total keeps passing it.
    std::vector<int> Ordered(std::vector<int> steps) const
    {
        if (_base != 0 && _exercise.game == Game::PlusMinus)
            std::ranges::stable_partition(steps, [&](int step) { return (step < 0) == (_position.total >= _base); });
        return steps;
    }

    /// How many steps come before the topic's next one. They revise earlier topics and keep the result from being
    /// guessed; a drill has fewer of them.
    int NextRunUp()
    {
        const int runUp = Between(0, LongestRunUp, _random);
        return _exercise.random ? runUp : std::min(runUp, Between(0, LongestRunUp, _random));
    }

    /// The chosen topic that has come up least: the highest such, or any such in a random exercise.
    int NextTopic()
    {
        std::vector<int> chosen;
        for (int topic = BeadRules::TopicCount - 1; topic >= 0; --topic) {
            if (_exercise.topics[topic])
                chosen.push_back(topic);
        }
        if (_exercise.random)
            std::ranges::shuffle(chosen, _random);
        return std::ranges::min(chosen, {}, [&](int topic) { return _uses[topic]; });
    }

    const Exercise& _exercise;
    std::mt19937& _random;
    int _base;
    StepFinder _finder;
    StepFinder::Position _position;
    std::vector<int> _numbers;
    std::array<int, BeadRules::TopicCount> _uses{};
    int _topic = NextTopic();
    int _runUp = NextRunUp();
    int _practised = 0;
    int _misshapen = 0;
};

Exercise WithTopic(Exercise exercise)
{
    const int lowest = exercise.game == Game::PlusMinus ? 0 : BeadRules::FirstFriendTopic;
    exercise.topics = exercise.topics >> lowest << lowest;
    if (exercise.topics.none())
        exercise.topics.set(lowest);
    return exercise;
}

} // namespace

std::vector<int> Generate(const Exercise& exercise, std::mt19937& random)
{
    const Exercise asked = WithTopic(exercise);
    auto best = std::make_unique<Draft>(asked, random);
    for (int attempt = 1; attempt * asked.count < StepsOfAllAttempts && best->Flaws() != std::pair(0, 0); ++attempt) {
        auto draft = std::make_unique<Draft>(asked, random);
        if (draft->Flaws() < best->Flaws())
            best = std::move(draft);
    }
    return best->Numbers();
}

int Multiplicand(int digits, std::mt19937& random)
{
    if (digits == 1)
        return Between(2, 9, random);
    const int leading = Between(PowerOfTen(digits - 2), PowerOfTen(digits - 1) - 1, random);
    return leading * 10 + Between(1, 9, random);
}

} // namespace Standin
