/*
 * Changes game settings the way a user does, by clicking, and compares the texts on the board with
 * the values held in Chosen(). The tests enter under different accounts, because the account
 * decides which topics and options are offered. Most then open a game, change something on the
 * board or in the topic chooser, and read the result. The homework tests skip the clicks and
 * preset the board from a homework directly.
 */
#include "app/session/Session.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Application.h"
#include "engine/widgets/Button.h"
#include "exercises/dictation/AudioController.h"
#include "exercises/settings/DisplayController.h"
#include "tests/journeys/play/FlashPlay.h"

using testing::ElementsAre;

namespace {

class GameSetup : public FlashPlay
{
protected:
    // Opens the plus game by its prop and looks for the hints 1.5 seconds later. The picture is
    // taken only when they show, so the call after the restart, which expects none, takes none.
    bool OpensWithHints()
    {
        EnterAsGuest();
        Click("PlusProp");
        Run(1.5);
        if (IsShown("Hint"))
            Screenshot("hints");
        return IsShown("SettingsBoard/Hint");
    }
};

TEST_F(GameSetup, TheApplicationsSettingsSurviveARestart)
{
    // What is clicked in here belongs to the earlier run. The checks after the block start from a
    // new entry and can see only what was kept.
    InEarlierRun([&] {
        EXPECT_TRUE(OpensWithHints());
        Click("SettingsButton");
        // The language comes first, since the texts checked next are expected in German.
        for (const char* control : {"Language15", "Volume", "Tone", "FasterFrames", "Hints"})
            Click(control);
        EXPECT_EQ(TextOf("FrameRate"), "Bilder pro Sekunde: 60");
        EXPECT_EQ(TextOf("Digits/Value"), "Einstellig");
        // A click near the top edge, outside the panel, closes it.
        ClickAt({640, 8});
        EXPECT_FALSE(IsShown("SettingsPanel"));
    });

    EXPECT_FALSE(OpensWithHints());
    EXPECT_EQ(Session::Language, SystemLanguage::German);
    // The click on Volume hit the middle of the slider, hence about 0.5.
    EXPECT_NEAR(AudioController::I()->ASource->Volume(), 0.5, 0.02);
    EXPECT_TRUE(AudioController::I()->AType);
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    Click("SettingsButton");
    Click("Hints");
    EXPECT_TRUE(IsShown("Hint"));
    // From the restored 60, two clicks lead to the unlimited rate.
    Click("FasterFrames");
    Click("FasterFrames");
    EXPECT_TRUE(TextOf("FrameRate").endsWith(Said("no_limits")));
}

TEST_F(GameSetup, APupilReadsTheSchoolsMessage)
{
    EnterAs(Demo::Beginner);
    Click("MessageButton");
    // The message comes from the school and may arrive after the panel opens, so the test waits
    // for some text.
    EXPECT_TRUE(RunUntil([] { return !TextOf("MessagePanel/Message").isEmpty(); }));
    Screenshot("message");
}

TEST_F(GameSetup, TheBoardKeepsToItsLimits)
{
    OpenAsGuest();
    // Reads the value only after the last click, so presses beyond a limit simply leave it there.
    const auto press = [&](const QString& tile, const QString& button, int times) {
        for (int i = 0; i < times; ++i)
            Click(tile + '/' + button);
        return TextOf(tile + "/Value");
    };
    // The slow end is 10, and 19 steps from it lead to 0.29. From there the steps are hundredths:
    // 0.1 is 19 away, so 25 presses run into the limit. Twenty steps back give 0.3, where the
    // coarse steps begin again with 0.4.
    EXPECT_EQ(press("Speed", "Less", 1), "10");
    EXPECT_EQ(press("Speed", "More", 19), "0.29");
    EXPECT_EQ(press("Speed", "More", 25), "0.1");
    EXPECT_EQ(press("Speed", "Less", 20), "0.3");
    EXPECT_EQ(press("Speed", "Less", 1), "0.4");
    // Four presses end at 3 and two more leave the digits at one, so both have met their limit.
    EXPECT_EQ(press("Actions", "More", 4), "3");
    EXPECT_EQ(press("Digits", "More", 2), Said("capacityTextOne"));
}

TEST_F(GameSetup, ATapOnTheSpeedLeavesPicksThatStep)
{
    OpenAsGuest();
    // The same point is clicked twice. It stands for step 9, which is 1.4; Less moves on to 1.6,
    // and the second click must bring 1.4 back.
    const QPointF middleLeaf = PlaceOf(Find("Speed/SpeedBar"));
    ClickAt(middleLeaf);
    EXPECT_EQ(Chosen().SpeedId(), 9);
    EXPECT_EQ(TextOf("Speed/Value"), "1.4");
    Click("Speed/Less");
    ASSERT_EQ(TextOf("Speed/Value"), "1.6");
    ClickAt(middleLeaf);
    EXPECT_EQ(TextOf("Speed/Value"), "1.4") << "the leaves follow the buttons";
}

TEST_F(GameSetup, TheBoardShowsItsNumbersWithTheLanguagesDecimalMark)
{
    struct Case
    {
        SystemLanguage language;
        QString speed;
        QString gameTime;
    };
    const Case cases[] = {{SystemLanguage::German, "1,4", "0,33"}, {SystemLanguage::English, "1.4", "0.33"}};
    OpenAsGuest();
    Chosen().UpdateSpeed(9);
    for (const Case& shown : cases) {
        Session::ChangeLanguage(shown.language);
        EXPECT_EQ(TextOf("Speed/Value"), shown.speed) << "at once on a change of language";
    }
    Click("KelintaPanel/Quit");
    AwaitCamera();
    OpenGame(GameType::Multiply);
    for (const Case& shown : cases) {
        Session::ChangeLanguage(shown.language);
        EXPECT_EQ(TextOf("GameTime/Value"), shown.gameTime);
    }
    // The loop ended in English, so German is set again. More and Less then cancel out, which
    // makes the board write the same value anew.
    Session::ChangeLanguage(SystemLanguage::German);
    Click("GameTime/More");
    Click("GameTime/Less");
    EXPECT_EQ(TextOf("GameTime/Value"), "0,33") << "also when the value changes";
    Screenshot("game-time-de");
}

TEST_F(GameSetup, TheChooserStopsAtTheSchoolsLimit)
{
    EnterAs(Demo::Brother);
    OpenGame(GameType::Minus);
    OpenTopics();
    // Topics count from 0, so Topic4 is the last one this pupil may choose.
    EXPECT_FALSE(Find<Button>("TopicChooser/Topic5")->IsInteractable());
    // The chooser is confirmed twice: first the main topic, then the page that follows it.
    Click("Confirm");
    Click("Confirm");
    AwaitMenu();
    EXPECT_THAT(Chosen().ThemeIds, ElementsAre(4)) << "friend 5";
    EXPECT_EQ(TextOf("SettingsBoard/Topics"), "Friends 5") << "the board names the chosen topic";

    Click("KelintaPanel/Quit");
    AwaitCamera();
    OpenGame(GameType::PlusMinus);
    OpenTopics();
    Click("Confirm");
    // Topic 16 is the main one, so its click changes nothing. 0, 1, 2 and 3 fill the five places,
    // 4 is refused, and the second click on 1 removes it again.
    for (const int level : {16, 0, 1, 2, 3, 4, 1})
        Click(QString("TopicChooser/Topic%1").arg(level));
    EXPECT_THAT(Chosen().ThemeIds, ElementsAre(16, 0, 2, 3)) << "five at most, and the main one stays";
}

TEST_F(GameSetup, ALateReplyOfTheSchoolLeavesTheChildsChoiceOnTheChooser)
{
    EnterAs(Demo::Advanced);
    OpenGame(GameType::PlusMinus);
    // Holds back one reply for three seconds, so the child's click on Topic2 comes before it. The
    // four-second run then lets it arrive.
    School().Faults().Slow("students/last-topic", std::chrono::seconds(3), 1);
    OpenTopics();
    Click("TopicChooser/Topic2");
    Run(4);
    QList<bool> selected;
    for (int level = 0; level < 5; ++level)
        selected.append(Find<Button>(QString("TopicChooser/Topic%1").arg(level))->Selected());
    // Choosing level 2 lights all levels up to it, yet only 2 itself becomes a theme.
    EXPECT_THAT(selected, ElementsAre(true, true, true, false, false)) << "not the school's limit";
    Click("Confirm");
    EXPECT_THAT(Chosen().ThemeIds, ElementsAre(2));
}

TEST_F(GameSetup, ATeacherHasMoreOptions)
{
    EnterAs(Demo::Teacher);
    OpenGame(GameType::PlusMinus);
    EXPECT_FALSE(IsShown("KelintaPanel/Statistics") || IsShown("MessageButton"));
    OpenTopics();
    // The order matters: the other three options are clicked on the page behind the first Confirm.
    // Rounding comes after Symmetry and replaces it, as the request shows.
    for (const char* control : {"Confirm", "Symmetry", "Rounding", "Hundred"})
        Click(control);
    Screenshot("teacher-topics");
    Click("Confirm");
    AwaitMenu();
    StartFlashGame();
    const auto request = School().Requests("getDedSeq").back();
    EXPECT_EQ(request.Field("optype"), "rounding");
    EXPECT_EQ(request.Field("opnum"), "hundred");
}

TEST_F(GameSetup, AHomeworkPresetsTheBoard)
{
    EnterAs(Demo::Advanced);
    OpenGame(GameType::Plus);
    ManualHomeworkResponse homework;
    homework.gameType = GameType::Plus;
    // A 1 marks a chosen topic by its position. Positions 3 and 7 give the themes 7 and 3, the
    // highest first.
    homework.topic = {0, 0, 0, 1, 0, 0, 0, 1};
    homework.speed = 2.5f;
    homework.digits = 2;
    Chosen().PresetGame(homework);
    EXPECT_THAT(Chosen().ThemeIds, ElementsAre(7, 3));
    EXPECT_EQ(Session::I()->MaxHomeworkId, 19);

    // With no topic marked the earlier themes stay, while the speed is still taken over: 2.4 leads
    // to step 5.
    homework.topic = {0, 0};
    homework.speed = 2.4f;
    Chosen().PresetGame(homework);
    EXPECT_THAT(Chosen().ThemeIds, ElementsAre(7, 3));
    EXPECT_EQ(Chosen().SpeedId(), 5);

    homework.gameType = GameType::Multiply;
    // For multiplication the marks stand for factors: position 1 is 3 and position 8 is 11, so no
    // fixed offset turns one into the other.
    homework.topic = {0, 1, 0, 0, 0, 0, 0, 0, 1, 0};
    Chosen().PresetGame(homework);
    DisplayController::I()->GoSettings();
    EXPECT_THAT(Chosen().Multipliers(), ElementsAre(3, 11));
    // The first click removes 3. The second would empty the list, so 11 stays.
    Click("Factor3");
    Click("Factor11");
    EXPECT_THAT(Chosen().Multipliers(), ElementsAre(11));
    EXPECT_EQ(TextOf("GameTime/Value"), "0.33");
    Screenshot("factors");
}

TEST_F(GameSetup, AOneLineHomeworkDoesNotShortenTheNext)
{
    EnterAs(Demo::Advanced);
    OpenGame(GameType::Plus);
    ManualHomeworkResponse homework;
    homework.gameType = GameType::Plus;
    homework.topic = {1};
    homework.digits = 1;
    homework.game_count = 1;
    homework.actions = 20;
    homework.oneString = true;
    Chosen().PresetGame(homework);
    ASSERT_EQ(Chosen().Actions(), 20);
    // The fifty actions arrive while the board is still set to one line from the first homework.
    // They must not be cut to what one line may hold.
    homework.actions = 50;
    homework.oneString = false;
    Chosen().PresetGame(homework);
    EXPECT_EQ(Chosen().Actions(), 50);
    EXPECT_EQ(TextOf("Actions/Value"), "50");
}

} // namespace
