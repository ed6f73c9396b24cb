/*
 * Plays out game results against a DBManager with a fixed calendar and a replaceable user, then
 * reads the score lists and ladders back. A new manager stands for a restart of the program and
 * works on the same file. The user's name decides whose games are listed, so the tests switch it
 * between calls.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "foundation/stats/DBManager.h"
#include "tests/foundation/Fixtures.h"
#include "tests/foundation/TestUser.h"

namespace {

struct Statistics : testing::Test
{
    // The clock is set before a manager exists, because old games are judged by it at the start.
    Statistics() { Time::SetCalendar(start); }

    static DBManager& Start()
    {
        auto* manager = SceneObject::Create("statistics").AddComponent<DBManager>();
        // Runs one frame so that the component has started before a test uses it.
        FrameLoop::Step(0.001);
        return *manager;
    }

    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'800'000'000);
    TestUser user;
};

} // namespace

TEST_F(Statistics, GamesAreListedForTheirPlayerNewestFirst)
{
    DBManager& db = Start();
    EXPECT_FALSE(db.GetGuessNumberScores(7).data);
    db.InsertGuessNumberScore("1", 1, 1, 1, 1, 1);
    Time::SetCalendar(start.addSecs(60));
    // The quote and bracket would end the SQL statement if the text were pasted into it. They must
    // come back unchanged as a value.
    db.InsertGuessNumberScore("12');--", 2, 8, 3, 41.3f, 0.7f);
    user.settingsAvailable = false;
    db.InsertGuessNumberScore("3", 1, 1, 1, 1, 1);

    const StatResponse scores = db.GetGuessNumberScores(7);
    EXPECT_EQ(scores.headers.size(), 7);
    // Two games and not three, because the last was played while the user's settings were
    // unavailable.
    ASSERT_EQ(scores.data.value().size(), 2u);
    EXPECT_EQ(scores.data->front().fields, (QStringList{"1800000060", "12');--", "2", "8", "3", "41.3", "0.7"}));
    user.name = "Guest";
    EXPECT_FALSE(db.GetGuessNumberScores(7).data);
}

TEST_F(Statistics, GamesOfTwoWeeksAgoAreDeletedAtStart)
{
    // This is 1,209,600 seconds. One second earlier the game is too old for a seven-day list but
    // still appears in a thirty-day one, and at the full two weeks the start deletes it.
    constexpr int TwoWeeks = 14 * 24 * 60 * 60;
    Start().InsertGuessNumberScore("1", 1, 1, 1, 1, 1);
    Time::SetCalendar(start.addSecs(TwoWeeks - 1));
    EXPECT_FALSE(Start().GetGuessNumberScores(7).data);
    EXPECT_TRUE(Start().GetGuessNumberScores(30).data);
    Time::SetCalendar(start.addSecs(TwoWeeks));
    EXPECT_FALSE(Start().GetGuessNumberScores(30).data);
}

TEST_F(Statistics, ARecordFallsOnlyToAFasterResultThatIsNoWorse)
{
    DBManager& db = Start();
    using Result = std::pair<int, float>;
    // Each step pairs a result with the record expected after it. Nine answers in an equal time
    // change nothing because the time is not faster, and four answers in one second change nothing
    // because they are fewer.
    const std::pair<Result, Result> steps[] = {
        {{5, 30.0f}, {5, 30.0f}}, {{5, 20.1f}, {5, 20.1f}}, {{9, 20.1f}, {5, 20.1f}}, {{4, 1.0f}, {5, 20.1f}}};
    for (const auto& [result, record] : steps) {
        db.InsertOlympicScore(1, result.first, result.second);
        const auto ladder = db.GetOlympicLadder(1);
        ASSERT_EQ(ladder.size(), 1u);
        EXPECT_EQ(Result(ladder[0].CorrectAnswers, ladder[0].PlayTime), record);
    }
    user.name = "Bob";
    db.InsertOlympicScore(1, 5, 10.0f);
    // Bob's 10.0 seconds beat the 20.1 of the first user, so he leads the ladder.
    EXPECT_EQ(db.GetOlympicLadder(1).front().Name, "Bob");
    EXPECT_TRUE(db.GetOlympicLadder(2).empty());
}

TEST_F(Statistics, ADamagedFileIsSetAsideAndLaterErrorsAreSurvived)
{
    const QByteArray noise(4096, 'x');
    AtomicFile::Write(DBManager::FilePath(), noise);
    DBManager& db = Start();
    db.InsertOlympicScore(1, 5, 10.0f);
    EXPECT_EQ(db.GetOlympicLadder(1).size(), 1u);
    EXPECT_EQ(Contents(DBManager::FilePath() + ".damaged"), noise);

    // This time the file is ruined while the manager is using it. The insert must not throw, and
    // the ladder reads as empty.
    AtomicFile::Write(DBManager::FilePath(), noise);
    db.InsertOlympicScore(1, 6, 5.0f);
    EXPECT_TRUE(db.GetOlympicLadder(1).empty());
}
