#pragma once

#include "standin/school/exercises/Exercise.h"

namespace Standin {

/// Finds the numbers that may come next in an exercise.
class StepFinder
{
public:
    /// Where an exercise stands: its total, and the number that led there.
    struct Position
    {
        qint64 total = 0;
        int last = 0;

        Position After(int number) const { return {total + number, number}; }
    };

    /// `exercise` must have a topic. In a plus-and-minus game the total stays below `ceiling`.
    StepFinder(const Exercise& exercise, qint64 ceiling, std::mt19937& random);

    /// Allowed numbers of the exercise's shape, in random order: all of them when there are few, else a sample that
    /// includes some which practise `topic`. Never the one that takes back the last step.
    std::vector<int> Steps(Position from, int topic);

    /// The same for any shape. There always is one.
    std::vector<int> StepsOfAnyShape(Position from, int topic);

    /// Whether `topic` can be practised exactly `further` steps after `number`; by `number` itself for 0.
    bool LeadsTo(int topic, Position from, int number, int further);

    /// Whether that many more numbers of the exercise's shape can follow, as far as can be foreseen.
    bool CanGoOn(Position from, int steps);

    bool IsAllowed(qint64 total, qint64 number) const;

private:
    std::vector<int> Find(Position from, int topic, Exercise::Shape shape);
    int Complete(qint64 total, int leadingDigit, Exercise::Shape shape, std::optional<int> wantedTopic);
    int PickDigit(int rod, int sign, std::optional<int> wantedTopic);

    const Exercise& _exercise;
    qint64 _ceiling;
    std::mt19937& _random;
    BeadRules::Topics _known;
};

int PowerOfTen(int exponent);

} // namespace Standin
