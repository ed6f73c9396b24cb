/*
 * Plays the number guessing game and the olympiad from menu to results, then compares the screens
 * with the answers given. The guessing test runs once as a guest and once as a pupil, and expects
 * the same statistics from both. The olympiad tests share a fixture that enters and opens the
 * game, and a helper that answers one example at a time. The device fixture replaces that set-up
 * to select an abacus before the game opens.
 */
#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "exercises/guess/GuessNumber.h"
#include "exercises/settings/GameSettings.h"
#include "tests/support/GameJourney.h"

#include <QRegularExpression>

using testing::Contains;
using testing::ElementsAre;

class GuessGame : public GameJourney, public testing::WithParamInterface<bool>
{};

TEST_P(GuessGame, ItsScoreAppearsUnderToday)
{
    GetParam() ? EnterAsGuest() : EnterAs(Demo::Advanced);
    OpenGame(GameType::GuessNumber);
    Screenshot("guess-menu");
    Click("StartButton");
    AwaitCamera();

    // The errors make two right answers and one wrong, which later show as 2 and 1 in the message,
    // 3 for the day and 2/3 in the game's own row.
    for (const int error : {0, 1, 0}) {
        Answer(GuessNumber::I()->ShownNumber() + error);
        Run(0.3);
        Screenshot("guess");
        Run(0.3);
    }
    ASSERT_TRUE(WaitForText(Said("correct_message") + ": 2\n" + Said("incorrect_message") + ": 1", 400));
    EXPECT_FALSE(IsShown("Numpad"));
    Run(11);

    Click("GuessNumberPanel/Statistics");
    ASSERT_TRUE(WaitFor("Days/Day"));
    // The filter keeps only texts with a digit from 1 to 9, so labels, blanks and plain zeros
    // don't count as elements.
    EXPECT_THAT(ShownTexts("Days").filter(QRegularExpression("[1-9]")), ElementsAre("2026-03-16", "3"));
    Click("Days/Day");
    Click("DailyStatPanel/MiniGameName5");
    EXPECT_THAT(ShownTexts("InMind"), Contains("2/3"));
}

INSTANTIATE_TEST_SUITE_P(AsGuestOrPupil, GuessGame, testing::Bool());

class Olympiad : public GameJourney
{
protected:
    void SetUp() override
    {
        EnterAs(Demo::Advanced);
        OpenGame(GameType::Olympic);
    }

    // Needs six different choices with the right one among them. Taking the right one out of the
    // list means that the first of the rest is a wrong answer. The wait at the end keeps the next
    // call from reading the choices of this example again. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void Choose(bool rightly)
    {
        ASSERT_TRUE(WaitFor("OlympicInput", 120));
        QStringList choices = ShownTexts("OlympicInput");
        const QString right = QString::number(RightAnswer());
        EXPECT_EQ(choices.removeDuplicates(), 0);
        ASSERT_TRUE(choices.size() == 6 && choices.removeOne(right));
        Screenshot("olympiad");
        ClickText(rightly ? right : choices.first());
        ASSERT_TRUE(RunUntil([] { return !IsShown("OlympicInput"); }));
    }
};

TEST_F(Olympiad, RunsFromTheFirstSetToTheLadderWithOneReport)
{
    EXPECT_EQ(TextOf("OlympicPanel/GamesLeft"), "10");
    Screenshot("olympiad-menu");
    Click("StartButton");
    for (int example = 0; example < 10; ++example) {
        // Only the second example is answered wrongly, hence 9 right answers in the report. The
        // panel comes back after the third with 10 - 3 = 7 left.
        Choose(example != 1);
        if (example == 2) {
            ASSERT_TRUE(WaitFor("OlympicPanel"));
            EXPECT_EQ(TextOf("OlympicPanel/GamesLeft"), "7");
        }
    }
    ASSERT_TRUE(WaitFor("OlympicPanel"));
    Run(3);
    EXPECT_EQ(TextOf("OlympicPanel/GamesLeft"), "10");

    std::vector<Standin::Request> reports = School().Requests("olympiad/stat");
    // Other requests may use the same path, so only those that send a result are counted.
    std::erase_if(reports, [](const Standin::Request& request) { return request.method != "POST"; });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].Field("answer_correct"), "9");

    Click("Ladder");
    ASSERT_TRUE(WaitForText(Said("olympiad_leader")));
    EXPECT_THAT(ShownTexts("OlympicLadder/Rows"), Contains(Demo::Advanced.name));
    Screenshot("ladder");
}

TEST_F(Olympiad, TheLadderShowsTimesWithTheLanguagesDecimalMark)
{
    // 12.345 is cut to two decimals and 7.5 gets no zero added, so only the mark differs between
    // the languages.
    School().Faults().Canned(
        "olympiad/stat",
        Standin::Reply::Envelope(
            "students",
            {{{"answer_correct", "9"}, {"answer_avg_time", "12.345"}, {"position", 1}, {"user", {{"name", "Ann"}}}},
             {{"answer_correct", "8"}, {"answer_avg_time", "7.5"}, {"position", 2}, {"user", {{"name", "Bo"}}}}}));
    const std::pair<SystemLanguage, QStringList> cases[] = {{SystemLanguage::German, {"12,34", "7,5"}},
                                                            {SystemLanguage::English, {"12.34", "7.5"}}};
    for (const auto& [language, times] : cases) {
        Session::ChangeLanguage(language);
        Click("Ladder");
        ASSERT_TRUE(WaitForText("Bo"));
        const QStringList shown = ShownTexts("OlympicLadder/Rows");
        for (const QString& time : times)
            EXPECT_THAT(shown, Contains(time)) << shown.join(" | ").toStdString();
        Screenshot(language == SystemLanguage::German ? "ladder-de" : "ladder-en");
        Click("OlympicLadder/Close");
        Run(1);
    }
}

TEST_F(Olympiad, LeavingInThePauseBetweenSetsEndsIt)
{
    Click("StartButton");
    for (int example = 0; example < 3; ++example)
        Choose(true);
    Click("OlympicPanel/Quit");
    // Long enough for a next set to show itself if quitting had not ended the run.
    Run(5);
    EXPECT_TRUE(IsShown("GameTypePanel"));
    EXPECT_FALSE(IsShown("KelintaGamePanel"));
}

class OlympiadOnDevice : public Olympiad
{
protected:
    void SetUp() override
    {
        Standin::Abacus& abacus = AddAbacus();
        EnterAs(Demo::Advanced);
        UseAbacus(abacus);
        OpenGame(GameType::Olympic);
    }
};

TEST_F(OlympiadOnDevice, TheNumbersRunByTheClockAndNotByTheBeads)
{
    const Lifetime watching;
    std::vector<std::pair<QString, double>> board;
    // Notes a time only when the shown text changes, so each entry holds the moment at which its
    // number appeared. Two equal numbers in a row leave a single entry.
    onStep.Subscribe(watching, [&] {
        const QString text = Find<Label>("AnswerBoard/Number")->Text();
        if (IsShown("AnswerBoard/Number") && !text.isEmpty() && (board.empty() || board.back().first != text))
            board.emplace_back(text, Time::Now());
    });
    Click("StartButton");
    Choose(true);

    // Each number stands its time on the clock, with no wait for the device between two of them.
    const auto end = std::ranges::find(board, QString("="), &std::pair<QString, double>::first);
    ASSERT_GE(end - board.begin(), 3);
    const double delay = Chosen().SpeedValue();
    // A number's time is the gap to the next entry, and the last number is measured against the
    // "=". The first entry is not measured.
    for (auto shown = board.begin() + 1; shown != end; ++shown) {
        const double lasted = (shown + 1)->second - shown->second;
        // With a delay of 1, a gap of 2.02 rounds to two numbers and is compared with 2.
        const double numbers = std::max(1.0, std::round(lasted / delay)); // equal neighbours show as one
        EXPECT_NEAR(lasted, numbers * delay, 1.0 / 30 + 0.001) << shown->first.toStdString();
    }
}
