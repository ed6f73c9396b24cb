#include "student/progress/DayRows.h"

#include "foundation/text/Numbers.h"

#include <cmath>

namespace {

/// Sums answers up by a key, and keeps the keys' order.
class Groups
{
public:
    /// `share` is what the seconds count for in the mean.
    void Add(int key, const DayRow& answers, double seconds, int share)
    {
        auto group = std::ranges::find(_groups, key, &Group::key);
        if (group == _groups.end())
            group = _groups.insert(group, {key, {.eabacus = answers.eabacus, .isSimulator = answers.isSimulator}});
        group->row.rightAnswers += answers.rightAnswers;
        group->row.allAnswers += answers.allAnswers;
        group->seconds += std::isfinite(seconds) ? seconds : 0;
        group->shares += share;
    }

    std::vector<DayRow> Rows() const
    {
        std::vector<DayRow> rows;
        for (const Group& group : _groups) {
            rows.push_back(group.row);
            rows.back().speed = group.shares > 0 ? float(Numbers::Round(group.seconds / group.shares, 1)) : 0;
        }
        return rows;
    }

private:
    struct Group
    {
        int key = 0;
        DayRow row;
        double seconds = 0;
        int shares = 0;
    };

    std::vector<Group> _groups;
};

/// A record whose date cannot be read belongs to no day.
bool IsOn(const Statistic& record, QDate day)
{
    const auto moment = record.GetDate();
    return moment && moment->date() == day;
}

/// A guess-number record is a whole game; any other is one answer.
DayRow AnswersOf(const Statistic& record)
{
    if (record.HomeworkType() == GameType::GuessNumber)
        return {.rightAnswers = record.correctAnswers, .allAnswers = record.correctAnswers + record.incorrectAnswers};
    return {.rightAnswers = int(record.result), .allAnswers = 1};
}

} // namespace

std::vector<DayRow> DayRows::FromItems(const std::vector<StatItem>& items, GameType gameType, int digits)
{
    Groups groups;
    for (const StatItem& item : items) {
        if (item.gameType != gameType || int(item.capacity) != digits)
            continue;
        const DayRow answers{item.calculateId == 0, 0, item.correctAnswers,
                             item.correctAnswers + item.incorrectAnswers};
        groups.Add(item.calculateId, answers, item.speed, 1);
    }
    return groups.Rows();
}

std::vector<DayRow> DayRows::FromStatistics(const std::vector<Statistic>& statistics, GameType gameType, int digits,
                                            QDate day)
{
    // A guess-number record is a whole game, timed in seconds; any other is one answer.
    const bool isGame = gameType == GameType::GuessNumber;
    Groups groups;
    for (const Statistic& record : statistics) {
        if (record.HomeworkType() != gameType || record.Width() != digits)
            continue;
        if (!IsOn(record, day))
            continue;
        const DayRow answers = AnswersOf(record);
        groups.Add(2 * int(record.eabacus) + int(record.isSimulator),
                   {record.eabacus, 0, answers.rightAnswers, answers.allAnswers, record.isSimulator},
                   record.GetAverageTime() / (isGame ? 1.0 : 1000.0), answers.allAnswers);
    }
    return groups.Rows();
}

DayRow DayRows::DayTotals(const std::vector<Statistic>& statistics, QDate day)
{
    DayRow totals;
    for (const Statistic& record : statistics) {
        if (!IsOn(record, day))
            continue;
        const DayRow answers = AnswersOf(record);
        totals.rightAnswers += answers.rightAnswers;
        totals.allAnswers += answers.allAnswers;
    }
    return totals;
}
