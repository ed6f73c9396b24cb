/*
 * Checks how stored answers become counts by day, game and mode, and how they become the rows of a
 * day's list. The AnswerHistory tests feed it raw text fields, as tables bring them, and read its
 * maps and totals. The DayRows tests start from typed items and records, and compare the averaged
 * rows with the day's summary. The expected figures hang on one fixed noon.
 */
#include "student/progress/AnswerHistory.h"
#include "student/progress/DayRows.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Source = AnswerHistory::Source;

namespace {

const QDateTime Noon({2024, 3, 5}, {12, 0});
// Derived from Noon rather than written out, so the rows fall on its date in whatever time zone
// the test runs.
const QString Seconds = QString::number(Noon.toSecsSinceEpoch());

} // namespace

TEST(AnswerHistory, CountsRowsByDayGameAndMode)
{
    AnswerHistory history;
    // The old server's times are in milliseconds, hence the three zeros. Both sources must land on
    // the same day.
    history.AddTable(GameType::Multiply, {{{"1", Seconds + "000", "2", "7", "3.5", "1", "1", "0"}}}, Source::OldServer);
    history.AddTable(GameType::Plus,
                     {{{"1", Seconds, "4", "2", "1", "3", "0", "5"}}, {{"2", Seconds, "4", "2", "1", "2", "1", "?"}}},
                     Source::Local);
    history.AddTable(GameType::GuessNumber, {{{Seconds, "123", "1", "4", "2", "30"}}, {}}, Source::Local);

    auto& day = history.byTypeAndDates.at(Noon.date());
    EXPECT_THAT(day[GameType::Multiply], ElementsAre(1, 0, 0));
    // The sixth field counts the answers, the seventh tells whether they were right and the eighth
    // is the mode. Mode 5 goes to the last place with its 3 answers, while the 2 with the
    // unreadable mode "?" are in no place at all.
    EXPECT_THAT(day[GameType::Plus], ElementsAre(0, 0, 3));
    EXPECT_THAT(day[GameType::GuessNumber], ElementsAre(0, 0, 6));
    // The totals do include the row without a readable mode: 1 + 2 + 4 right, and 3 + 2 wrong.
    EXPECT_EQ(history.TotalsOf(Noon.date()).correct, 7);
    EXPECT_EQ(history.TotalsOf(Noon.date()).incorrect, 5);
    EXPECT_TRUE(history.byDates.contains(QDate::currentDate())) << "A row without a time is today's";
}

TEST(AnswerHistory, CountsFromNoneToTenThousandAnswersARow)
{
    // Each number in a row counts for at least 0 and at most 10,000. Two rows at the int limit
    // give 20,000, where a plain sum would overflow. A guessing row has two numbers, right and
    // wrong, and each is limited by itself: -7 and 3 make 3.
    const QString most = QString::number(std::numeric_limits<int>::max());
    struct Case
    {
        GameType type;
        std::vector<StatData> rows;
        int counted;
    } const cases[]{
        {GameType::Plus, {{{"1", Seconds, "4", "2", "1", "-4", "1", "0"}}}, 0},
        {GameType::Plus, {{{"1", Seconds, "4", "2", "1", "10000", "0", "1"}}}, 10'000},
        {GameType::Plus, {{{"1", Seconds, "4", "2", "1", "10001", "1", "1"}}}, 10'000},
        {GameType::Minus,
         {{{"1", Seconds, "4", "2", "1", most, "1", "0"}}, {{"2", Seconds, "4", "2", "1", most, "1", "0"}}},
         20'000},
        {GameType::GuessNumber, {{{Seconds, "123", "1", most, most, "30"}}}, 20'000},
        {GameType::GuessNumber, {{{Seconds, "123", "1", "-7", "3", "30"}}}, 3},
    };
    for (const Case& each : cases) {
        AnswerHistory history;
        history.AddTable(each.type, each.rows, Source::Local);
        const AnswerHistory::Counts& counts = history.byTypeAndDates.at(Noon.date()).at(each.type);
        const AnswerHistory::Totals totals = history.TotalsOf();
        EXPECT_EQ(counts[0] + counts[1] + counts[2], each.counted) << each.rows[0].fields.join(' ').toStdString();
        EXPECT_EQ(totals.correct + totals.incorrect, each.counted) << each.rows[0].fields.join(' ').toStdString();
    }
}

TEST(DayRows, AverageEachWayOfAnsweringAndNeverDivideByNothing)
{
    const auto item = [](GameType type, int mode, float speed, int right, int wrong) {
        return StatItem{Noon, type, {}, Capacity::One, speed, right, wrong, mode};
    };
    const std::vector items{item(GameType::Plus, 2, 1, 1, 0), item(GameType::Plus, 0, 2, 1, 0),
                            item(GameType::Minus, 0, 9, 1, 0), item(GameType::Plus, 0, 2.5f, 0, 1)};
    // Mode 2 gets a row of its own. The two Plus items of mode 0 share one: speeds 2 and 2.5
    // average 2.25, shown as 2.2, with 1 right of 2. The Minus item stays out, or its 9 would
    // spoil the average.
    EXPECT_THAT(DayRows::FromItems(items, GameType::Plus, 1),
                ElementsAre(DayRow{false, 1, 1, 1}, DayRow{true, 2.2f, 1, 2}));

    std::vector records{Statistic(item(GameType::GuessNumber, 2, 30, 0, 0))};
    const auto rows = [&] { return DayRows::FromStatistics(records, GameType::GuessNumber, 1, Noon.date()); };
    // A game without a single answer must give zeros, not a division by zero.
    EXPECT_THAT(rows(), ElementsAre(DayRow{false, 0, 0, 0, true}));
    records.emplace_back(item(GameType::GuessNumber, 2, 30, 3, 1));
    records.emplace_back(item(GameType::GuessNumber, 2, 30, 9, 9)).date = "soon";
    // Time is shared out over answers, not games: 30 + 30 over 3 + 1 answers is 15. The record
    // whose date cannot be read adds nothing.
    EXPECT_THAT(rows(), ElementsAre(DayRow{false, 15, 3, 4, true}));
}

TEST(DayRows, TheDaysSummaryCountsWhatItsListShows)
{
    const auto record = [](GameType type, int right, int wrong, bool isCorrect, QDateTime when = Noon) {
        StatItem item{when, type, {}, Capacity::One, 30, right, wrong, 2};
        // Matters for the Plus records, which have no counts: each stands for one answer, right or
        // wrong by this flag. The guessing record goes by its counts instead.
        item.isCorrect = isCorrect;
        return Statistic(item);
    };
    std::vector records{record(GameType::GuessNumber, 3, 1, false), record(GameType::Plus, 0, 0, true),
                        record(GameType::Plus, 0, 0, false), record(GameType::Plus, 0, 0, true, Noon.addDays(-1))};
    records.push_back(record(GameType::Plus, 0, 0, true));
    records.back().date = "soon";

    const DayRow totals = DayRows::DayTotals(records, Noon.date());
    // The guessing game brings 3 right of 4, and the two Plus records of the day 1 right of 2.
    // Yesterday's record and the undated one are left out.
    EXPECT_EQ(totals.rightAnswers, 4);
    EXPECT_EQ(totals.allAnswers, 6);

    // Each answer that the list shows for that day, and no other, is in the summary.
    int listed = 0;
    for (const GameType type : {GameType::GuessNumber, GameType::Plus}) {
        for (const DayRow& row : DayRows::FromStatistics(records, type, 1, Noon.date()))
            listed += row.allAnswers;
    }
    EXPECT_EQ(listed, totals.allAnswers);
}
