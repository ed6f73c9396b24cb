#pragma once

#include "foundation/stats/StatResponse.h"
#include "net/records/StatItem.h"
#include "net/records/Statistic.h"

#include <array>
#include <map>

/// The answers of several days, gathered from the result tables and from the new server's records.
struct AnswerHistory
{
    /// On the abacus, in the mind, and all others.
    using Counts = std::array<int, 3>;
    /// The old server counts a row's time in milliseconds, this device in seconds.
    enum class Source { OldServer, Local };

    struct Totals
    {
        int correct = 0;
        int incorrect = 0;
    };

    void AddTable(GameType gameType, const std::vector<StatData>& rows, Source source);
    /// A record whose date cannot be read is skipped.
    void AddStatistic(const Statistic& statistic);
    void SortNewestFirst();

    /// Of one day, or of all.
    Totals TotalsOf(std::optional<QDate> day = {}) const;

    std::map<QDate, std::map<GameType, Counts>> byTypeAndDates;
    std::map<QDate, std::vector<StatItem>> byDates;

private:
    void Add(const StatItem& item, bool hasMode = true);
};
