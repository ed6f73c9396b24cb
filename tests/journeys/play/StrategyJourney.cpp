/*
 * Plays short rounds under the different game strategies and checks what each one records. Begin
 * opens the game as a beginner, puts the noting controller in place of the real homework rounds,
 * serves 2 and -2, and starts the strategy; the right answer is therefore 0 throughout. The tests
 * then answer and compare the controller's notes, the school's commit-seq requests or the returned
 * total.
 */
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/widgets/Field.h"
#include "exercises/flash/KelintaHomeworkGames.h"
#include "exercises/flash/KelintaOlympicGame.h"
#include "exercises/flash/UIKelintaPanel.h"
#include "exercises/input/INumpadInput.h"
#include "exercises/rounds/RoundRoles.h"
#include "tests/journeys/play/FlashPlay.h"

using testing::ElementsAre;

namespace {

/// Notes what the homework games ask of their controller.
struct Controller : IHomeworkRounds
{
    void Init(bool) override { calls << "Init"; }
    // Notes the answer before the right result, as in "7 for 0". The callback follows 0.1 seconds
    // later, so a strategy has to wait for its save.
    void RegisterResult(GameType, ICallback* callback, int correctAnswer, int inputAnswer, int, int) override
    {
        calls << QString("%1 for %2").arg(inputAnswer).arg(correctAnswer);
        Component::PersistentHost()->Invoke([=, this] { callback->Notify(saves, CallbackAction::DataSave); }, 0.1f);
    }
    bool IsMandatory() const override { return false; }
    void ContinueManualHomework() override { calls << "Continue"; }
    void FinishAutoHomework() override { calls << "Finish"; }
    void QuitHomework() override { calls << "Quit"; }

    QStringList calls;
    // When false, every save is reported as failed.
    bool saves = true;
};

class Strategies : public FlashPlay
{
protected:
    // The controller is a member and dies with the fixture, so the singleton must let go of it
    // first.
    ~Strategies() override { Singleton<IHomeworkRounds>::SetInstance(nullptr); }

    template <class Game>
    void Begin(int exercises, bool repeat, const ReturnAction& onReturn = {})
    {
        EnterAs(Demo::Beginner);
        OpenGame(GameType::PlusMinus);
        Singleton<IHomeworkRounds>::SetInstance(&controller);
        ServeSequence({2, -2});
        Chosen().UpdateSpeed(11);
        Chosen().UpdateGamesToPlay(exercises);
        Chosen().IsRepeat = repeat;
        UIKelintaPanel::I()->OnStartGame(GameType::PlusMinus, std::make_shared<Game>(),
                                         IPanelSwitcher::Find<INumpadInput>(PanelId::Numpad), onReturn);
    }

    bool AwaitCall(const QString& call)
    {
        return RunUntil([&] { return controller.calls.contains(call); });
    }

    Controller controller;
};

TEST_F(Strategies, AutomaticHomeworkOffersOneMoreTry)
{
    Begin<KelintaAutoHomeworkGame>(2, false);
    Answer(7);
    Run(6);
    // The wrong 7 is not registered while the question is open. Yes discards it for good, so the
    // first exercise is noted as "8 for 0".
    EXPECT_TRUE(controller.calls.isEmpty());
    Screenshot("another-try");
    Click("AnotherTry/Yes");
    EXPECT_TRUE(WaitFor("RepeatSign", 2));
    // The second try is final: 8 is wrong too, but the question does not return and the board
    // shows the result 0.
    Answer(8);
    EXPECT_FALSE(IsShown("AnotherTry"));
    EXPECT_EQ(Board(), "0");

    Answer(9);
    Click("AnotherTry/No");
    ASSERT_TRUE(AwaitCall("Finish"));
    EXPECT_THAT(controller.calls, ElementsAre("8 for 0", "9 for 0", "Finish"));
}

TEST_F(Strategies, AFailedWriteLetsThePupilLeave)
{
    controller.saves = false;
    Begin<KelintaAutoHomeworkGame>(1, false);
    Answer(0);
    // Long after the failed save the panel must still be there, and closing it calls Quit instead
    // of Finish.
    Run(8);
    ASSERT_TRUE(IsShown("KelintaGamePanel"));
    Click("KelintaGamePanel/Close");
    EXPECT_THAT(controller.calls, ElementsAre("0 for 0", "Quit"));
    EXPECT_TRUE(WaitForText(Said("leave_homework")));
}

TEST_F(Strategies, ManualHomeworkWritesOnlyTheLastTry)
{
    Begin<KelintaManualHomeworkGame>(1, true);
    Answer(7);
    Answer(0);
    ASSERT_TRUE(AwaitCall("Continue"));
    // The 7 leads to a repeat and leaves no request. Only the 0 is written, as a success.
    const auto commits = School().Requests("commit-seq");
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].Field("success"), "true");
}

TEST_F(Strategies, AnAnswerThatIsNoNumberIsNotTakenForZero)
{
    Begin<KelintaStandardGame>(1, false);
    ASSERT_TRUE(WaitFor("Numpad"));
    // Set directly in the field. A lone minus read as a number would give 0, which is the right
    // answer here, so only a false success shows that it was refused.
    Find<Field>("AnswerBoard/Answer")->SetText("-");
    Click("Numpad/Submit");
    AwaitMenu();
    EXPECT_EQ(School().Requests("commit-seq").at(0).Field("success"), "false");
}

TEST_F(Strategies, TheOlympiadSumsUpItsSet)
{
    std::optional<QVector2D> total;
    const Lifetime test;
    // Repeat is on, yet the wrong 7 uses up one of the two exercises, and GamesLeft falls to 1.
    Begin<KelintaOlympicGame>(2, true, {test, [&](QVector2D stat) { total = stat; }});
    Answer(7);
    ASSERT_TRUE(WaitFor("Numpad"));
    EXPECT_EQ(TextOf("GamesLeft"), "1");
    Answer(0);
    ASSERT_TRUE(RunUntil([&] { return total.has_value(); }));
    // Counts the right answers: the 7 missed and the 0 hit.
    EXPECT_EQ(total->x(), 1);
    EXPECT_NEAR(total->y(), 4.4, 0.5);
    EXPECT_TRUE(School().Requests("commit-seq").empty());
}

} // namespace
