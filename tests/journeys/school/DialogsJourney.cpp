/*
 * Opens the student program's dialogs, popups, pause panel and hints, presses their buttons, and
 * checks what is shown, what was called and whether the application quits. The fixture launches
 * the program before each test; windows are then opened through their controllers, or laid over
 * the start screen as QML items by Add. Actions made by Note append a word to answers, so that
 * list shows which buttons fired and in what order. FakeLesson takes the lesson player's place for
 * the quit and pause windows, whose behaviour depends on a running lesson.
 */
#include "app/popups/PopupController.h"
#include "app/roles/LessonRoles.h"
#include "app/services/EscPanel.h"
#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "student/shell/UIPrimeController.h"
#include "tests/support/StudentJourney.h"
#include "ui/dialogs/UIPause.h"
#include "ui/overlays/UIHint.h"

namespace {

// Registers itself as the lesson player for as long as it lives. The destructor sets the slot to
// null whoever holds it, so two overlapping instances would leave no player behind.
struct FakeLesson : ILessonPlayer
{
    FakeLesson() { Singleton<ILessonPlayer>::SetInstance(this); }
    ~FakeLesson() override { Singleton<ILessonPlayer>::SetInstance(nullptr); }

    bool IsInLesson() const override { return inLesson; }
    bool IsInState() const override { return inState; }
    void EndLesson(bool) override { inLesson = false; }
    void ToggleAudioPause() override { audioPaused = !audioPaused; }

    bool inLesson = true;
    bool inState = false;
    bool audioPaused = false;
};

} // namespace

class Dialogs : public StudentJourney
{
protected:
    void SetUp() override { Launch(); }

    /// Lays an item over the start screen.
    static SceneObject Add(const QByteArray& qml)
    {
        QQmlComponent blueprint(&Scenes::Qml());
        blueprint.setData("import QtQuick; import Vandelix.App; import Vandelix.Ui\n" + qml, {});
        return SceneObject::Instantiate(&blueprint, Stage::Get().AddLayer("Added", Stage::AdditiveLayer, false));
    }

    // The answer is copied into the action, so the caller's string may go away before the button
    // is pressed.
    Action Note(const QString& answer)
    {
        return {_lifetime, [this, answer] { answers.append(answer); }};
    }

    QStringList answers;

private:
    // Declared after answers and therefore destroyed before it, so the actions tied to it end
    // while the list still exists.
    Lifetime _lifetime;
};

TEST_F(Dialogs, TheConfirmationOffersNoOnlyWhereItMeansSomething)
{
    // An empty second action leaves a plain message with Yes alone. The call below omits that
    // argument, which gives both buttons and the default question.
    UIPrimeController::GoConfirmPanel(Note("read"), {}, "Read this.");
    EXPECT_EQ(ShownTexts("ConfirmPanel"), QStringList({"Read this.", "Yes"}));
    Click("ConfirmPanel/Yes");

    UIPrimeController::GoConfirmPanel(Note("sure"));
    EXPECT_EQ(ShownTexts("ConfirmPanel"), QStringList({"Are you sure?", "No", "Yes"}));
    Screenshot("confirm");
    Click("ConfirmPanel/No");
    EXPECT_FALSE(IsShown("ConfirmPanel"));

    // Yes opens the same panel again from within its own click. The panel must keep the new
    // question instead of closing over it, and the following No must reach the new action.
    const Action askAgain =
        Action::SelfContained([no = Note("no")] { UIPrimeController::GoConfirmPanel({}, no, "Really?"); });
    UIPrimeController::GoConfirmPanel(askAgain);
    Click("ConfirmPanel/Yes");
    Click("ConfirmPanel/No");
    // "sure" is absent because that question was declined.
    EXPECT_EQ(answers, QStringList({"read", "no"}));
}

TEST_F(Dialogs, AChangeOfPanelsClearsWhatLiesOverThem)
{
    UIPrimeController* panels = UIPrimeController::I();
    // Four overlays are put up first, so that the one change of panels has to take them all down.
    panels->FeedbackToggle(true);
    panels->GoLoadingPanel(true);
    panels->GoOfflinePanel(true);
    UIPrimeController::GoConfirmPanel({});
    panels->GoUserTypePanel();

    for (const char* panel :
         {"GreetingsPanel", "FeedbackPanel", "LoadingPanel", "OfflinePanel", "ConfirmPanel", "Note"})
        EXPECT_FALSE(IsShown(panel)) << panel;
    Click("UserTypePanel/Exit");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Dialogs, ANoticeAndAQuestionWaitForTheirButtons)
{
    Session::ShowMessage("pay_notification_text", 1800, PopupType::Classic);
    // Captions and actions are paired by position: "Enough" is the second caption and runs the
    // second action, so "again" never reaches answers.
    PopupController::I()->Show("Once more?", 1800, PopupType::Buttons, {}, {"Again", "Enough"},
                               {Note("again"), Note("enough")});
    Screenshot("notice");
    Click("Notice/Yes");
    ClickText("Enough");
    Step();
    EXPECT_EQ(answers, QStringList{"enough"});
    EXPECT_FALSE(IsShown("Question"));
}

TEST_F(Dialogs, QuitEndsTheLessonFirstAndThenTheApplication)
{
    // Must exist before the dialog opens, since the dialog chooses its text by whether a lesson is
    // running.
    FakeLesson lesson;
    auto* dialog = Add("QuitDialog {}").GetComponent<EscPanel>();
    dialog->Open();
    EXPECT_TRUE(IsShown("EscLessonText") && !IsShown("EscAppText"));
    Screenshot("quit");
    Click("QuitDialog/Yes");
    // The first Yes went to EndLesson, which cleared inLesson. That is why the same dialog, opened
    // again, asks about the application.
    EXPECT_FALSE(lesson.inLesson || Application::IsQuitting());

    dialog->Open();
    EXPECT_TRUE(IsShown("EscAppText") && !IsShown("EscLessonText"));
    Click("QuitDialog/Yes");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Dialogs, PauseHoldsClockAndAudioButNotInsideAStep)
{
    FakeLesson lesson;
    auto* pause = Add("PausePanel {}").GetComponent<UIPause>();
    // With inState set, Pause has no effect and the panel stays hidden.
    lesson.inState = true;
    pause->Pause();
    EXPECT_FALSE(IsShown("PausePanel"));

    lesson.inState = false;
    pause->Pause();
    // ToggleAudioPause flips the flag, so audioPaused is right only if pausing and resuming each
    // call it an odd number of times, normally once.
    EXPECT_TRUE(Time::Scale() == 0 && lesson.audioPaused);
    Screenshot("pause");
    Click("PausePanel/Yes");
    EXPECT_TRUE(Time::Scale() == 1 && !lesson.audioPaused && !IsShown("PausePanel"));
}

TEST_F(Dialogs, AOneTimeHintReturnsOnlyAfterAReset)
{
    const SceneObject panel =
        Add(R"(Item { x: 460; y: 570; width: 360; Hint { key: "GuestButtonHint"; showOnce: true } })");
    // Switches the panel off and on, as when a screen is left and entered again, and tells whether
    // the hint came up at once.
    const auto showsOnReopening = [&] {
        panel.SetActive(false);
        panel.SetActive(true);
        return IsShown("Added/Hint");
    };
    // The hint is still up after 1.8 seconds and gone after 2.2, so it hides by itself in between.
    Run(1.8);
    EXPECT_TRUE(IsShown("Added/Hint"));
    Screenshot("hint");
    Run(0.4);
    EXPECT_FALSE(IsShown("Added/Hint") || showsOnReopening());

    auto* hint = panel.GetComponentInChildren<UIHint>();
    hint->ResetShowing();
    EXPECT_TRUE(showsOnReopening());
    // Turning hints off outweighs the reset: the same two steps that brought the hint back above
    // now show nothing.
    Session::SetHintShow(false);
    hint->ResetShowing();
    EXPECT_FALSE(showsOnReopening());
}
