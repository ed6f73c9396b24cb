#pragma once

#include "net/records/KelintaGameSettings.h"
#include "net/records/StatItem.h"

namespace Api::Types {

/// One answered sequence in the new server's statistics.
struct Statistic : KelintaGameSettings
{
    Statistic() = default;
    /// A free-play record made from a local result.
    explicit Statistic(const StatItem& statItem);

    /// Milliseconds for each number; not a number for an empty `seq`.
    float GetAverageTime() const;

    bool result = false;
    int time = 0;
    /// Each step with its display time in milliseconds.
    std::optional<QStringList> seq;
    bool isSimulator = false;
    int correctAnswers = 0;
    int incorrectAnswers = 0;

    JSON_DERIVED_RECORD(Statistic, KelintaGameSettings, result, time, seq, isSimulator, correctAnswers,
                        incorrectAnswers)
};

} // namespace Api::Types

using Api::Types::Statistic;
