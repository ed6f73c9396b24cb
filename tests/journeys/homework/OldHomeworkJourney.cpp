/*
 * Plays the older homework, where a pupil signed in by token gets manual sets by date or automatic
 * sets by the time left. Canned replies stand in for the server, and they are in place before
 * `Open` goes to the homework card. From there a test starts a set, types on the number pad and
 * comes back to the card. What was saved is then read from the fields of the recorded requests.
 * Manual sets are looked up in `manualSets` at every request, so editing that map between two sets
 * changes what the next card finds.
 */
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "exercises/homework/HomeworkController.h"
#include "exercises/multiply/UIKelintaMultiplyPanel.h"
#include "exercises/shelf/GameSelection.h"
#include "foundation/log/LogHelper.h"
#include "student/progress/UINewStatPanel.h"
#include "tests/support/DeviceJourney.h"

#include <QQuickWindow>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// No screen signs in to the old server any more, so these seat its pupil directly, against canned replies.
class OldHomework : public DeviceJourney
{
protected:
    void SetUp() override
    {
        EnterAsGuest();
        Session::SetShowAnimation(false);
        // Both kinds of sequence are 2 and 1, which is why the tests below answer with 3.
        Serve("api/getFlashSeq", R"({"sequence":["2","1"],"start_time":"17"})");
        Serve("api/getDedSeq", R"({"sequence":["2","1"],"start_time":"17"})");
        Serve("api/write", "ok");
        Serve("api/getTopicDigits", R"({"topic":"60","digits":"4"})");
    }

    // Hands over the profile as a finished sign-in would and goes straight to the homework. The
    // replies have to be served by then, as the card gets one second to fill.
    void Open(const QString& kind)
    {
        Session::I()->ProfileSelectCallback({.token = "old", .hw_type = kind, .status = 0, .role = "student"}, true);
        GameSelection::I()->GoHomework(true);
        Run(1);
    }

    void Serve(const QString& path, const QByteArray& text, int times = Standin::Faults::Always)
    {
        School().Faults().Canned(path, Standin::Reply::Text(text), times);
    }

    // Builds a set of a single example. `members` is pasted in before the closing brace, so it
    // must be bare JSON members without a comma at the end. A test that needs two examples writes
    // the whole object itself.
    static QByteArray Set(const QByteArray& members)
    {
        return R"({"topic":[1,0,0,0,0,0,0,0,0,0],"digits":1,"game_count":1,)" + members + "}";
    }

    /// The manual sets for plus-and-minus, plus and minus, as they are at each request.
    void ServeManualSets()
    {
        // No multiplication set, unless a test serves one afterwards.
        Serve("api/loadMultHW", "{}");
        School().Faults().Rewrite("api/loadHW", [this](const Standin::Request& request, Standin::Reply& reply) {
            // The requested game type is the key. A type without an entry gets an empty object,
            // which stands for no set.
            reply = Standin::Reply::Text(manualSets.value(request.Field("game_type").toInt(), "{}"));
        });
    }

    // The set is chosen by the seconds left: 20 falls into "early", which covers 11 to 600, and 10
    // or less into "late". The two are listed against their `brief_index`, so taking them in order
    // of arrival would show. `more` follows the number directly and therefore begins with a comma.
    void ServeMap(int secondsLeft, const QByteArray& more = {})
    {
        Serve("api/getAutoHWMap", R"({"map":[{"set_id":"late","brief_index":2,"min":0,"max":10},
                                             {"set_id":"early","brief_index":1,"min":11,"max":600}],
                                      "game_duration":600,"cycles_done":"3/10","time_remainder":)" +
                                      QByteArray::number(secondsLeft) + more + "}");
    }

    // Plays one set from card to card: starts it, types the digits, submits, and waits until the
    // card's button can be pressed again. It suits sets of one example, since it answers only
    // once.
    void Play(const QString& answer)
    {
        Click("StartHomework");
        ASSERT_TRUE(WaitFor("Numpad")) << ShownTexts().join(" | ").toStdString();
        Run(2);
        for (const QChar digit : answer)
            Click(QString("Numpad/Key") + digit);
        Click("Numpad/Submit");
        ASSERT_TRUE(RunUntil([] { return HomeworkController::I()->submitButton->IsInteractable(); }));
        Run(3);
    }

    /// Starts an automatic homework whose every example is 6 times 7.
    void StartAutoMultiplication()
    {
        ServeMap(300);
        Serve("api/getAutoHWSet", Set(R"("game_type":4,"game_time":20)"));
        Serve("api/getMultSeq", R"({"abacus":6,"factor":7})");
        Open("Auto");
        Click("StartHomework");
    }

    /// A card that says the work is done says it again in another language, over no set.
    void InGerman(const std::function<void()>& check)
    {
        // The change makes the card word itself again, which is when a finished set could wrongly
        // come back.
        Session::ChangeLanguage(SystemLanguage::German);
        Step();
        check();
        EXPECT_THAT(ShownTexts("AutoHomework/SetLines"), IsEmpty());
        Session::ChangeLanguage(SystemLanguage::English);
        Step();
    }

    // Raw JSON of a set by its game type, read anew at each request.
    QMap<int, QByteArray> manualSets;
};

} // namespace

TEST_F(OldHomework, TheManualSetsOfTheEarliestDateArePlayedInTurn)
{
    // Two sets for the 16th and one for the 18th. The first also has `optype` and `opnum`, which
    // account for its seven lines against the five of the second.
    manualSets = {
        {0, Set(R"("id":"a","date":"2026-03-16","speed":1,"actions":2,"optype":"Rounding","opnum":"fifty")")},
        {1, Set(R"("id":"b","date":"2026-03-16","speed":1,"actions":2)")},
        {2, Set(R"("id":"c","date":"2026-03-18","speed":1,"actions":2)")},
    };
    ServeManualSets();
    Open("Manual");
    EXPECT_EQ(TextOf("HomeworkHeader"), "Homework for 2026-03-16");
    EXPECT_EQ(ShownTexts("ManualHomework/SetLines").size(), 7);
    EXPECT_TRUE(HomeworkController::I()->IsCurrentHomeworkMandatory);
    Screenshot("old-manual");

    Play("3");
    EXPECT_EQ(TextOf("ManualHomework/SetHeader"), Said("MiniGameName1"));
    EXPECT_EQ(ShownTexts("ManualHomework/SetLines").size(), 5) << "the longer set's lines are gone";

    // The second set is already on the card and can still be played. Removing both now means that
    // the request after it finds only the set of the 18th.
    manualSets.remove(0);
    manualSets.remove(1);
    Play("3");
    QStringList tasks;
    for (const Standin::Request& request : School().Requests("api/write"))
        tasks << request.Field("task_id");
    EXPECT_THAT(tasks, ElementsAre("a", "b"));

    EXPECT_EQ(TextOf("HomeworkHeader"), "Homework for 2026-03-18");
    Click("CancelHomework");
    EXPECT_TRUE(IsShown("PlusMinusProp")) << "homework for a later day may wait";
}

TEST_F(OldHomework, TheNextSetShowsItsSpeedWithTheLanguagesDecimalMark)
{
    manualSets = {{0, Set(R"("id":"a","date":"2026-03-16","speed":1.5,"actions":2)")}};
    ServeManualSets();
    Open("Manual");
    // German comes first, so the English check also proves that the mark changes back.
    const std::pair<SystemLanguage, QString> cases[] = {{SystemLanguage::German, "1,5"},
                                                        {SystemLanguage::English, "1.5"}};
    for (const auto& [language, speed] : cases) {
        Session::ChangeLanguage(language);
        Run(0.5);
        EXPECT_THAT(ShownTexts("ManualHomework/SetLines"), Contains(Said("NextGameSpeed") + ' ' + speed));
    }
}

TEST_F(OldHomework, CancellingHomeworkThatIsDueSignsOut)
{
    // Dated before the 16th, so it is due, and cancelling leads to the sign-in instead of the
    // shelf.
    manualSets = {{0, Set(R"("id":"a","date":"2026-03-10")")}};
    ServeManualSets();
    Open("Manual");
    Click("CancelHomework");
    EXPECT_TRUE(WaitFor("UserTypePanel"));
}

TEST_F(OldHomework, ComingBackToTheAppWhileAnAnswerIsJudgedStaysAtTheHomework)
{
    // Two examples, so that after the first answer there is another one that could begin unasked.
    manualSets = {{0, R"({"topic":[1,0,0,0,0,0,0,0,0,0],"digits":1,"game_count":2,"id":"a","date":"2026-03-16",
                          "speed":1,"actions":2})"}};
    ServeManualSets();
    Open("Manual");
    Click("StartHomework");
    ASSERT_TRUE(WaitFor("Numpad"));
    Run(2);
    Click("Numpad/Key3");
    Click("Numpad/Submit");
    // Away for a moment while grandpa still reacts: coming back leads to the homework.
    Window().setWindowStates(Qt::WindowMinimized);
    // Lets the app notice that it was minimized before the window is restored.
    Step();
    Window().setWindowStates(Qt::WindowNoState);
    ASSERT_TRUE(WaitFor("HomeworkHeader"));

    // Long enough for the reaction to end and for a next example to begin, if it were going to.
    Run(8);
    EXPECT_FALSE(IsShown("KelintaGamePanel") || IsShown("Numpad"));
    EXPECT_EQ(School().Requests("api/getDedSeq").size(), 1u) << "the next example began by itself";
    EXPECT_EQ(TextOf("HomeworkHeader"), "Homework for 2026-03-16");
}

TEST_F(OldHomework, AutomaticSetsFollowTheTimeLeftUntilTheCycleIsDone)
{
    // Enough for the "early" set. Playing it brings the time down into the range of "late", whose
    // end completes the cycle; the saved `end_point` is therefore 0 and then 1.
    ServeMap(20);
    Serve("api/getAutoHWSet", Set(R"("game_type":0,"game_level":4,"speed":1,"actions":2)"));
    Open("Auto");
    EXPECT_EQ(TextOf("Cycles"), Said("cycles_done") + ": 3/10");
    Run(3);
    Screenshot("old-automatic");

    Play("3");
    Play("3");
    QStringList sets;
    for (const Standin::Request& request : School().Requests("api/writeAutoHWStat"))
        sets << request.Field("set_id") + ' ' + request.Field("end_point");
    EXPECT_THAT(sets, ElementsAre("early 0", "late 1"));
    // Counted up without asking the server: the served map still says 3/10, and the only other
    // request for it is made by the click on `AnotherCycle` below.
    EXPECT_EQ(TextOf("Cycles"), Said("cycles_done") + ": 4/10");
    const QString logs = LogHelper::Logs();
    const qsizetype finished = logs.indexOf("FinishHomework: \n");
    ASSERT_GE(finished, 0);
    // Field 0 is the rest of the line that was found, so field 1 is the line after it, where the
    // stack trace has to begin.
    EXPECT_THAT(logs.mid(finished).section('\n', 1, 1).toStdString(), testing::HasSubstr("[0x")) << "a frame follows";
    Screenshot("old-cycle-done");
    InGerman([] {
        EXPECT_TRUE(Shows(Said("auto_homework_done")));
        EXPECT_EQ(TextOf("Cycles"), Said("cycles_done") + ": 4/10");
    });

    Serve("api/getAutoHWMap", R"({"error":"no_settings","response":"cycles_done_this_day","cycles_done":"4/10"})");
    Click("AnotherCycle");
    EXPECT_TRUE(WaitForText(Said("cycles_done_this_day")));
    EXPECT_EQ(School().Requests("api/getAutoHWMap").size(), 2);
    InGerman([] { EXPECT_TRUE(Shows(Said("cycles_done_this_day"))); });
    Click("StartHomework");
    EXPECT_TRUE(IsShown("PlusMinusProp"));
}

TEST_F(OldHomework, ABlockedPupilIsSignedOutAndAsksForNoSet)
{
    // 450 seconds lie in the range of "early", so without the block a set would be asked for.
    ServeMap(450, R"(,"blocked":1)");
    Open("Auto");
    EXPECT_TRUE(WaitFor("UserTypePanel"));
    EXPECT_TRUE(School().Requests("api/getAutoHWSet").empty());
}

TEST_F(OldHomework, AManualMultiplicationKeepsTheServersFactorAndItsTaskId)
{
    ServeManualSets();
    // Replaces the empty reply that `ServeManualSets` has just put there, so it has to come
    // second.
    Serve("api/loadMultHW", Set(R"("id":"m","date":"2026-03-16")"));
    Serve("api/getMultSeq", R"({"abacus":6,"factor":7})");
    Open("Manual");
    Play("42");

    const std::vector<Standin::Request> written = School().Requests("api/writeMultStat");
    ASSERT_EQ(written.size(), 1);
    // Joined to check both at once: task "m" and factor 7.
    EXPECT_EQ(written[0].Field("task_id") + written[0].Field("factor"), "m7");
}

TEST_F(OldHomework, AnAutomaticMultiplicationTimesOutAndAllowsOneMoreTry)
{
    StartAutoMultiplication();
    // Nothing is typed, so the first try runs out. It is not saved, as a second one is still on
    // offer.
    ASSERT_TRUE(WaitFor("MultiplyPanel/AnotherTry", 400));
    EXPECT_EQ(TextOf("Product"), "0");
    EXPECT_TRUE(School().Requests("api/writeAutoHWStat").empty());
    Screenshot("old-multiplication");

    Click("MultiplyPanel/AnotherTry/Yes");
    // A wrong answer to 6 times 7. The panel then shows 42, and the one record written holds the
    // result 0 with the factor 7.
    Click("Numpad/Key5");
    Click("Numpad/Submit");
    EXPECT_EQ(TextOf("Product"), "42");
    Run(1);
    const std::vector<Standin::Request> written = School().Requests("api/writeAutoHWStat");
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].Field("result") + written[0].Field("factor"), "07");
}

TEST_F(OldHomework, AnotherTryOnTheDeviceOutlastsTheReactionToTheFirst)
{
    UseAbacus(AddAbacus());
    StartAutoMultiplication();
    ASSERT_TRUE(WaitFor("MultiplyPanel/AnotherTry", 400));

    // The reaction ends while the device is still getting ready.
    auto* panel = Find<UIKelintaMultiplyPanel>("MultiplyPanel");
    // Both calls are made directly, one after the other, so that the reaction's end arrives right
    // after the second try was accepted. Clicking would leave the order to chance.
    panel->OnAcceptReplay();
    panel->Notify(true, CallbackAction::Animation);
    ASSERT_TRUE(IsShown("Numpad")) << "the set has ended without the try";

    // Nobody answers the second try, so it ends by itself and is saved. The single sequence
    // request shows that it repeated the same example.
    ASSERT_TRUE(RunUntil([&] { return !School().Requests("api/writeAutoHWStat").empty(); }, 60));
    EXPECT_EQ(School().Requests("api/getMultSeq").size(), 1);
}

TEST_F(OldHomework, AMultiplicationWhoseResultIsNotSavedCanBeLeft)
{
    // This drops the replies from `SetUp` as well, so the ones still needed are served again.
    School().Faults().Clear();
    Serve("api/getTopicDigits", R"({"topic":"60","digits":"4"})");
    Serve("api/write", "");
    StartAutoMultiplication();
    ASSERT_TRUE(WaitFor("Numpad"));
    Run(2);
    for (const char* key : {"Key4", "Key2", "Submit"})
        Click(QString("Numpad/") + key);
    // Twice the set's 20 seconds: a timer still running would have sent a second record by now.
    Run(40);
    EXPECT_EQ(School().Requests("api/writeAutoHWStat").size(), 1) << "the answer timer stays stopped";

    Click("MultiplyPanel/Close");
    EXPECT_TRUE(WaitForText(Said("leave_homework")));
    EXPECT_FALSE(IsShown("Numpad"));
}

TEST_F(OldHomework, AWidthChosenAfterTheHomeworkHoldsForTheNextDayOpened)
{
    // Opened without figures and in homework mode, only to choose the second width and close
    // again.
    IPanelSwitcher& panels = *Singleton<IPanelSwitcher>::I();
    panels.GoKelintaNewStatPanel(true, Mode::Homework, {});
    Toggle* two = Find<UINewStatPanel>("DailyStatPanel")->digitsToggles.at(1);
    Click(SceneObject(two));
    Click("DailyStatPanel/Close");

    const QDateTime now = Time::Calendar();
    // One row for each width. "3 s" and "1/1" can come only from the row for two digits; the other
    // would bring its 5 and 4.
    panels.GoKelintaNewStatPanel(true, Mode::Default,
                                 {{now, GameType::PlusMinus, {}, Capacity::Two, 3, 1, 0, 0},
                                  {now, GameType::PlusMinus, {}, Capacity::One, 5, 4, 0, 0}});
    Step();
    ASSERT_TRUE(two->IsOn());
    EXPECT_THAT(ShownTexts("OnAbacus"), ElementsAre(Said("StatOnAbacus"), "3 s", "1/1")) << "the width that is shown";
}
