#include "student/progress/AnswerHistory.h"

#include "engine/core/Time.h"
#include "foundation/text/Numbers.h"

#include <cmath>

namespace {

constexpr int OtherMode = 2;
/// Keeps the sums of whatever a server sends within an int.
constexpr int MostAnswersInARow = 10'000;

/// Where a table keeps what.
struct Columns
{
    int time, theme, capacity, speed;
};

constexpr Columns ColumnsOf(GameType gameType)
{
    switch (gameType) {
    case GameType::GuessNumber: return {0, 1, 2, 5};
    case GameType::Multiply: return {1, 3, 2, 4};
    default: return {1, 2, 4, 3};
    }
}

QDateTime MomentOf(const QString& text, AnswerHistory::Source source)
{
    constexpr double latest = 1e14;
    const auto count = Numbers::ParseDouble(text);
    const double milliseconds = count.value_or(0) * (source == AnswerHistory::Source::Local ? 1000 : 1);
    return count && std::abs(milliseconds) < latest ? QDateTime::fromMSecsSinceEpoch(qint64(milliseconds))
                                                    : Time::Calendar();
}

} // namespace

void AnswerHistory::AddTable(GameType gameType, const std::vector<StatData>& rows, Source source)
{
    const Columns columns = ColumnsOf(gameType);
    for (const StatData& row : rows) {
        const auto number = [&](int column) { return Numbers::ParseInt(row.fields.value(column)); };
        const auto answers = [&](int column) { return std::clamp(number(column).value_or(0), 0, MostAnswersInARow); };

        StatItem item{
            .dateTime = MomentOf(row.fields.value(columns.time), source),
            .gameType = gameType,
            .theme = row.fields.value(columns.theme),
            .capacity = Capacity(number(columns.capacity).value_or(0)),
            .speed = Numbers::ParseFloat(row.fields.value(columns.speed)).value_or(0),
        };
        if (gameType == GameType::GuessNumber) {
            item.correctAnswers = answers(3);
            item.incorrectAnswers = answers(4);
            item.calculateId = OtherMode;
            Add(item);
        } else {
            item.isCorrect = number(6).value_or(0) != 0;
            (item.isCorrect ? item.correctAnswers : item.incorrectAnswers) = answers(5);
            item.calculateId = number(7).value_or(0);
            Add(item, number(7).has_value());
        }
    }
}

void AnswerHistory::AddStatistic(const Statistic& statistic)
{
    const std::optional<QDateTime> moment = statistic.GetDate();
    if (!moment)
        return;
    Add({
        .dateTime = *moment,
        .gameType = statistic.GetOldHomeworkType(),
        .capacity = statistic.GetCapacity(),
        .speed = statistic.GetAverageTime() / 1000,
        .correctAnswers = int(statistic.result),
        .incorrectAnswers = int(!statistic.result),
        .calculateId = statistic.isSimulator ? OtherMode : int(!statistic.eabacus),
        .isCorrect = statistic.result,
    });
}

void AnswerHistory::SortNewestFirst()
{
    for (auto& [day, items] : byDates)
        std::ranges::stable_sort(items, std::greater(), &StatItem::dateTime);
}

AnswerHistory::Totals AnswerHistory::TotalsOf(std::optional<QDate> day) const
{
    Totals totals;
    for (const auto& [date, items] : byDates) {
        if (day && date != *day)
            continue;
        for (const StatItem& item : items) {
            totals.correct += item.correctAnswers;
            totals.incorrect += item.incorrectAnswers;
        }
    }
    return totals;
}

void AnswerHistory::Add(const StatItem& item, bool hasMode)
{
    const QDate day = item.dateTime.date();
    Counts& counts = byTypeAndDates[day][item.gameType];
    if (hasMode)
        counts[item.calculateId == 0 || item.calculateId == 1 ? item.calculateId : OtherMode] +=
            item.correctAnswers + item.incorrectAnswers;
    byDates[day].push_back(item);
}
