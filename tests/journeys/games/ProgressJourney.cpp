/*
 * Checks what the program remembers and reports about a pupil's answers: statistics by day,
 * awards, connection diagnostics and daily counters. Answers are written straight through the
 * session or the counters, without playing a game, and then read back from the panels. Dates
 * matter throughout, so tests move the calendar or the clock to reach the next day. Some tests
 * also change the language while a panel is open, and the open texts must follow.
 */
#include "app/roles/IPanelSwitcher.h"
#include "app/roles/ISchoolRoom.h"
#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "exercises/counters/NewDataStat.h"
#include "foundation/prefs/PlayerPrefs.h"
#include "student/diagnostics/UIDiagInternet.h"
#include "tests/support/GameJourney.h"

#include <QRegularExpression>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class Progress : public GameJourney
{
protected:
    static IPanelSwitcher& Panels() { return *Singleton<IPanelSwitcher>::I(); }

    // Writes one finished answer of a plus game: 7 is correct, and a wrong answer is entered as 8.
    // The speed of 2 is what the day's view later shows as "2 s".
    void Record(bool isRight)
    {
        Session::I()->RequestWriteResult({}, {.themeIds = {1},
                                              .gameType = GameType::Plus,
                                              .speed = 2,
                                              .calculate = 1,
                                              .capacity = 1,
                                              .correctAnswer = 7,
                                              .inputAnswer = isRight ? 7 : 8,
                                              .actions = 2});
        Run(0.3);
    }
};

} // namespace

TEST_F(Progress, AGuestSeesEachDayAndOnlyTodayUnderToday)
{
    EnterAsGuest();
    Panels().GoKelintaStatPanel(true);
    Screenshot("statistics-empty");
    Record(true);
    // One right answer stays on the 16th; the two right and one wrong that follow belong to the
    // 17th.
    Time::SetCalendar(Time::Calendar().addDays(1));
    for (const bool isRight : {true, true, false})
        Record(isRight);

    Panels().GoKelintaStatPanel(true);
    Step();
    // The newest day comes first, each date followed by its number of answers.
    EXPECT_THAT(ShownTexts("Days").filter(QRegularExpression("[1-9]")),
                ElementsAre("2026-03-17", "3", "2026-03-16", "1"));
    Screenshot("statistics");

    ClickText("2026-03-17");
    Click("DailyStatPanel/MiniGameName1");
    EXPECT_THAT(ShownTexts("InMind"), ElementsAre(Said("StatInMind"), "2 s", "2/3"));
    Screenshot("statistics-day");
    // The open day is drawn again in another language, unit and all.
    Session::ChangeLanguage(SystemLanguage::Ukrainian);
    Run(1);
    // This unit is the Cyrillic letter, not the Latin "s" that it resembles, so the comparison
    // does notice a text left in English.
    EXPECT_THAT(ShownTexts("InMind"), ElementsAre(Said("StatInMind"), "2 с", "2/3"));
    Session::ChangeLanguage(SystemLanguage::English);
    Run(1);
    Click("DailyStatPanel/Close");
    EXPECT_TRUE(Shows(Said("StatHeaderText")));

    Click("Pie");
    // The pie takes both days together, 1 + 2 right and 1 wrong, while today's summary below
    // leaves out the first day and says 2 of 3.
    EXPECT_THAT(ShownTexts("Totals"), ElementsAre("3", "right", "1", "wrong"));
    Screenshot("statistics-pie");
    Click("Today");
    Run(1);
    EXPECT_EQ(TextOf("TodaySummary"), "2 of 3");
    Screenshot("statistics-today");
    Click("StatPanel/Close");
    EXPECT_FALSE(IsShown("StatPanel"));
}

TEST_F(Progress, InALessonTodayCountsTheAnswersThatTheListShows)
{
    EnterAs(Demo::Advanced);
    for (const bool isRight : {true, false, true})
        Record(isRight);
    // A lesson reads this device's tables, not the server's records.
    ISchoolRoom::mode = Mode::Lesson;
    Panels().GoKelintaStatPanel(true);
    Step();
    EXPECT_THAT(ShownTexts("Days").filter(QRegularExpression("[1-9]")), ElementsAre("2026-03-16", "3"));
    Click("Today");
    Run(1);
    EXPECT_EQ(TextOf("TodaySummary"), "2 of 3");
    // The mode is static and would outlast this test, so it is put back for the tests that follow.
    ISchoolRoom::mode = Mode::Default;
}

TEST_F(Progress, ALateReplyAddsNothingTwiceAndAFailedListReadsAsEmpty)
{
    EnterAs(Demo::Advanced);
    Record(true);
    // The reply is held for two seconds and the language changes after one, so the list is redrawn
    // while its data is still on the way. The day must then appear once, with one answer.
    School().Faults().Slow("simulator", 2s, 1);
    Panels().GoKelintaStatPanel(true);
    Run(1);
    Session::ChangeLanguage(SystemLanguage::German);
    Run(3);
    EXPECT_THAT(ShownTexts("Days").filter(QRegularExpression("[1-9]")), ElementsAre("2026-03-16", "1"));
    Screenshot("statistics-german");

    School().Faults().ErrorBody("stat", "Database is away");
    Panels().GoKelintaStatPanel(true);
    EXPECT_TRUE(WaitForText(Said("StatNothingYet")));
}

TEST_F(Progress, TheAwardsAreTheServers)
{
    EnterAs(Demo::Advanced);
    School().Faults().Canned(
        "awards", Standin::Reply::Envelope(
                      {{"cycles_over_50", 4}, {"bracelet_count", 3}, {"olympic_wins", 2}, {"correct_actions", 1250}}));
    OpenGame(GameType::PlusMinus);
    Click("KelintaPanel/Achievements");
    Run(1);
    EXPECT_THAT(
        QStringList({TextOf("Wins"), TextOf("AchievementsPanel/Homework"), TextOf("AchievementsPanel/Actions")}),
        ElementsAre("2", "4", "1250"));
    // Children count from 0, so with three bracelets earned index 2 is the last at full opacity
    // and index 3 the first at half.
    EXPECT_EQ(Find("Bracelets").Child(2).Opacity(), 1);
    EXPECT_EQ(Find("Bracelets").Child(3).Opacity(), 0.5);
    Screenshot("awards");

    Click("AchievementsPanel/Close");
    Run(1);
    EXPECT_FALSE(IsShown("AchievementsPanel"));
    EXPECT_TRUE(IsShown("KelintaPanel/Achievements"));
}

TEST_F(Progress, TheDiagnosticsSayWhichCheckFailsWithoutFloodingTheServer)
{
    EnterAsGuest();
    School().Faults().ErrorBody("status", "Down for repairs");
    // The two faults differ: the status check gets an error body, while calls under "api/" fail
    // altogether. The failing sequence request is what brings the diagnostics up.
    School().Faults().Down("api/");
    Session::I()->RequestMultiplicationSequence({2}, 1, {});
    ASSERT_TRUE(WaitForText(Said("unstable_connection")));
    Run(25);
    EXPECT_EQ(TextOf("Diagnostics/Internet"), "Online");
    EXPECT_TRUE(TextOf("Diagnostics/Speed").contains("Mbps"));
    // The 25 seconds of waiting may cost the server no more than three status requests.
    EXPECT_EQ(School().Requests("status").size(), 3);
    Screenshot("diagnostics");
    Session::ChangeLanguage(SystemLanguage::German);
    EXPECT_TRUE(Shows(Said("unstable_connection")) && Shows(Said("connection_speed"))) << "said again in German";
    auto* diagnostics = Find<UIDiagInternet>("Diagnostics");
    // 1,234,567,000 bits are 1,234.567 megabits, and an eighth of that is 154.320875, shown as
    // 154,321. German swaps the two marks, with a point for thousands and a comma for decimals.
    diagnostics->SpeedCheckOnOnTestCompleted(1'234'567'000);
    EXPECT_TRUE(TextOf("Diagnostics/Speed").contains("154,321 MBps (1.234,567 Mbps)"))
        << TextOf("Diagnostics/Speed").toStdString();
    // 127,999 / 1000 rounds to 128.0 at one decimal, and stays in kilobits.
    diagnostics->SpeedCheckOnOnTestCompleted(127'999);
    EXPECT_TRUE(Shows("\n128,0 kbit/s"));
    Session::ChangeLanguage(SystemLanguage::English);

    Find<UIDiagInternet>("Diagnostics")->SpeedCheckOnOnTestCompleted(127'999);
    EXPECT_TRUE(Shows("\n128.0 kbit/s"));

    School().Faults().Clear();
    ASSERT_TRUE(RunUntil([] { return !IsShown("OfflinePanel"); }));
    // With the server stopped, and not just answering with faults, the internet check turns to
    // "Offline" too.
    School().Stop();
    Session::I()->RequestMultiplicationSequence({2}, 1, {});
    EXPECT_TRUE(RunUntil([] { return TextOf("Diagnostics/Server") == Said("no_connection"); }));
    EXPECT_EQ(TextOf("Diagnostics/Internet"), "Offline");
}

TEST_F(Progress, TheDailyCountersLastThroughRestartsUntilTheNextDay)
{
    // The key joins the day, the name, the three numbers given to BeginGame and the speed, so each
    // speed has its own counter.
    const QString fast = "16.03.2026_Ann_1_0_1_0.5";
    const auto play = [this](float speed, bool isRight) {
        Launch();
        NewDataStat::I()->BeginGame("Ann", 1, 0, 1, speed);
        NewDataStat::I()->CountAnswer(isRight);
    };
    InEarlierRun([&] { play(0.5f, true); });
    InEarlierRun([&] {
        play(2, false);
        Panels().GoKelintaNewStatPanel(true, Mode::Homework, {});
        // The second run shows its own wrong answer at 2 s beside the right one that the first run
        // left at 0.5 s.
        EXPECT_THAT(ShownTexts("InMind"), ElementsAre(Said("StatInMind"), "2 s", "0/1", "0.5 s", "1/1"));
        EXPECT_EQ(NewDataStat::I()->AllAnswersInDay, 2);
        EXPECT_TRUE(PlayerPrefs::HasKey(fast));
    });
    clock.Advance(24h);
    Launch();
    EXPECT_FALSE(PlayerPrefs::HasKey(fast));
}

TEST_F(Progress, TheDailyCountersStartAfreshAfterANightLeftRunning)
{
    Launch();
    NewDataStat& counters = *NewDataStat::I();
    // The program is launched once only, so the new day has to be noticed while it runs. Without a
    // fresh start the second pass would count 2 instead of 1.
    for (int day = 0; day < 2; ++day) {
        counters.BeginGame("Ann", 1, 0, 1, 2);
        counters.CountAnswer(true);
        EXPECT_EQ(counters.AllAnswersInDay, 1);
        EXPECT_EQ(counters._allAnswersinGame, 1);
        Time::SetCalendar(Time::Calendar().addDays(1));
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("16.03.2026_Ann_1"));
}
