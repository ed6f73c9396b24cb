/*
 * Checks how the records are built from JSON and from short texts, and what they derive from their
 * fields: totals, times, dates, titles and card codes. A record made through Read passes the same
 * JSON conversion whatever its type, so the tests can tell a tolerated bad value from a refused
 * record. Some answers also depend on shared state, namely the calendar, the current homework and
 * the session, which the tests set first.
 */
#include "engine/core/Time.h"
#include "net/api/HomeworkApi.h"
#include "net/records/Office.h"
#include "net/records/Statistic.h"
#include "tests/net/Roles.h"

namespace {

// value() throws when Parse gives nothing, so an empty return means that the conversion to T
// refused text which did parse.
template <class T>
std::optional<T> Read(const char* text)
{
    return JsonEx::As<T>(JsonEx::Parse(text).value());
}

TEST(Sequences, AreMadeFromEveryTextForm)
{
    // Each of the four operations lasts 700 ms, hence 2.8 s in total, and 3 - 2 + 0 + 10 = 11.
    const GameSequence text = GameSequence::FromText("3, -2, 0, 10", 700).value();
    EXPECT_EQ(text.GetLine(), "+3 -2 +0 +10");
    EXPECT_EQ(text.GetResult(), 11);
    EXPECT_FLOAT_EQ(text.TotalTime(), 2.8f);

    // An item without its own time takes the default, 0.8 s or 800 ms, and an unreadable item
    // becomes +0 instead of voiding the sequence.
    const GameSequence items = GameSequence::FromItems({"5:1200", "-4", "what"}, 0.8f);
    EXPECT_EQ(JsonEx::ToText(items.operations),
              R"([{"operation":"+5","time":1200},{"operation":"-4","time":800},{"operation":"+0","time":800}])");

    const GameSequence product = GameSequence::FromMultText("7 x 8").value();
    EXPECT_EQ(product.GetResult(), 56);
    EXPECT_EQ(product.GetLine(), "7 x 8");

    // The lone 6 is no product and is skipped; the other two remain.
    const GameSequence pairs = GameSequence::FromMultTexts({"12x3", "4x5", "6"}).value();
    EXPECT_EQ(pairs.GetMultResults(), std::vector({36, 20}));
    EXPECT_EQ(pairs.GetSequenceStrings(false, "*"), QStringList({"12*3", "4*5"}));
}

TEST(Sequences, OneBadOperationVoidsTheWhole)
{
    // An operation may be a JSON number as well as a string: 5 - 3 = 2.
    EXPECT_EQ(Read<GameSequence>(R"({"operations":[{"operation":"+5"},{"operation":-3}]})").value().GetResult(), 2);
    EXPECT_FALSE(Read<GameSequence>(R"({"operations":[{"operation":"+5"},{"operation":"x"}]})"));
    EXPECT_FALSE(Read<GameSequence>(R"({"operations":[null]})"));
    EXPECT_FALSE(Read<GameSequence>(R"("7 x 8")"));
    EXPECT_FALSE(GameSequence::FromMultText("7 x"));
    // The second number does not fit a 32-bit int, which voids the text just as a word would.
    EXPECT_FALSE(GameSequence::FromText("1 99999999999", 1));
}

TEST(Sequences, ARepeatRestoresThePlannedTimes)
{
    GameSequence sequence = Read<GameSequence>(R"({"operations":[{"operation":"+5","time":900}]})").value();
    // The call with false has to come while the time is still 900; the call with true then undoes
    // the change to 100.
    sequence.InitStartTime(false);
    sequence.operations[0].time = 100;
    sequence.InitStartTime(true);
    EXPECT_EQ(sequence.operations[0].time, 900);
}

TEST(HomeworkRecords, ReadLooseValuesAndSurviveBadOnes)
{
    // The calendar is pinned because a homework with an unreadable date counts as today's: GetDate
    // stays empty while the day is taken from here.
    Time::SetCalendar(QDateTime({2024, 3, 9}, {12, 0}));
    const Homework homework =
        Read<Homework>(R"({"game_type":"flashminus","width":6,"inline":1,"playtime":125,"date":"?","game_topic":"M"})")
            .value();
    EXPECT_EQ(homework.GetOldHomeworkType(), GameType::Minus);
    EXPECT_EQ(homework.GetCapacity(), Capacity::One);
    EXPECT_TRUE(homework.inline_);
    EXPECT_EQ(homework.GetPlayTime(), "02:05");
    EXPECT_FALSE(homework.GetDate());
    EXPECT_EQ(homework.GetGetDayOnly(), QDate(2024, 3, 9));
    EXPECT_EQ(homework.GetAllowedMultipliers(), "[0]");
    EXPECT_EQ(Read<Homework>(R"({"game_type":"chess"})").value().HomeworkType(), GameType::Dad);
}

TEST(HomeworkRecords, AHintSpoilsARightAnswer)
{
    const GameSequence sum({5, 8}, 700);
    // The 2.5 s are stored as 2, and the numeric answer as text.
    EXPECT_EQ(JsonEx::ToText(HomeworkResult(sum, 13, 2.5f, false, false)),
              R"({"seq":["+5;700","+8;700"],"result":true,"time":2,"repeat":false,"answer":"13"})");
    // The answer is still the right 13; the fourth argument alone turns the result to false.
    EXPECT_FALSE(HomeworkResult(sum, 13, 1.0f, true, false).result);

    HomeworkApi::currentHomework = Read<Homework>(R"({"width":2})");
    EXPECT_EQ(HomeworkResult(*GameSequence::FromMultText("7 x 8"), 56, 1.0f, false, false).seq.at(0), "7 x 8;8000");
}

TEST(Statistics, AverageByGameAndKeepALocalResultsMoment)
{
    // The sum averages its operations, (600 + 900) / 2 = 750 ms. The product ignores the 4000 in
    // its text and uses the record's own 3 s.
    EXPECT_EQ(Read<Statistic>(R"({"game_type":"Dad","seq":["+1;600","-1;900"]})")->GetAverageTime(), 750.0f);
    EXPECT_EQ(Read<Statistic>(R"({"game_type":"Mult","seq":["2 x 3;4000"],"time":3})")->GetAverageTime(), 3000.0f);

    StatItem item;
    item.dateTime = QDateTime({2024, 3, 9}, {12, 0, 1, 250}, Qt::OffsetFromUTC, 7200);
    item.gameType = GameType::GuessNumber;
    item.speed = 4.9f;
    const Statistic record(item);
    // The 250 ms are written with seven decimals and the offset is kept, so that GetDate finds the
    // same moment again.
    EXPECT_EQ(record.date, "2024-03-09T12:00:01.2500000+02:00");
    EXPECT_EQ(record.GetDate(), item.dateTime);
    EXPECT_EQ(record.GetAverageTime(), 4.0f);
}

TEST(Offices, TitlesArePickedByLanguage)
{
    // Titles stand in a fixed order of languages, with Romanian seventh. An empty English title
    // falls back to another one, here ua, but a title beyond the end of the list gives an empty
    // text.
    const std::array<const char*, 3> rows[] = {
        {"ru|||ua|||en|||it|||a|||b|||ro", "Romanian", "ro"},
        {"|||ua||||||it", "English", "ua"},
        {"ru|||ua", "English", ""},
        {"ru|||ua|||en", "German", ""},
        {"plain", "Russian", ""},
    };
    for (const auto& [text, language, expected] : rows)
        EXPECT_EQ(Api::Types::Utils::GetGeoText(text, language), expected) << text;
}

TEST(Cards, FollowTheServerGeneration)
{
    FakeSession session;
    const CardResponse card =
        Read<CardResponse>(R"({"ar_code":65,"ar_card":3,"url":"fox","data":1,"pazzle":[1,0,1],"puzzles":[1]})").value();
    EXPECT_EQ(std::tuple(card.ARCode(), card.Issued(), card.NonZeroCount()), std::tuple(68, false, 2));
    EXPECT_EQ(card.Bundle(), "ar-card/fox/Android/fox");
    // The card is const and not read again, so its accessors must ask the session at each call
    // which generation applies. The count changes from the two non-zero entries of one list to the
    // single entry of the other.
    session.newApi = false;
    EXPECT_EQ(std::tuple(card.ARCode(), card.Issued(), card.NonZeroCount()), std::tuple(3, true, 1));
}

TEST(Cycles, TheTotalFollowsTheSlash)
{
    // Without a slash, or with no number after it, the total is 0.
    for (const auto& [text, total] : {std::pair{"4/12", 12}, {"3", 0}, {"", 0}, {"3/x", 0}})
        EXPECT_EQ(AutoHomeworkMap::CountAllCycles(text), total) << text;
}

} // namespace
