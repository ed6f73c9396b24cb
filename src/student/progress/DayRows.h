#pragma once

#include "net/records/StatItem.h"
#include "net/records/Statistic.h"

/// One way of answering on one day, for one game and width.
struct DayRow
{
    bool eabacus = false;
    /// Seconds, to one decimal.
    float speed = 0;
    int rightAnswers = 0;
    int allAnswers = 0;
    bool isSimulator = false;

    bool operator==(const DayRow&) const = default;
};

/// Rows come in the order of their first answers.
namespace DayRows {

/// One row for each calculate mode. `gameType` is in the old server's naming.
std::vector<DayRow> FromItems(const std::vector<StatItem>& items, GameType gameType, int digits);
/// One row for each column, and for homework and free play apart. `gameType` is in the new server's naming.
std::vector<DayRow> FromStatistics(const std::vector<Statistic>& statistics, GameType gameType, int digits, QDate day);
/// The right and all answers of every game on that day, counted as `FromStatistics` counts them.
DayRow DayTotals(const std::vector<Statistic>& statistics, QDate day);

} // namespace DayRows
