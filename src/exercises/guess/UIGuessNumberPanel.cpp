/*
 * Switches between the menu of guess-the-number and its running game, and passes answers on to
 * GuessNumber. A submitted answer is judged there, which colours the field through this panel, and
 * after a short delay the field is cleared for the next one. Leaving works the same from the quit
 * button and from the end of the clock: both go through OnGameQuit, which informs GuessNumber and
 * brings the menu back.
 */
#include "exercises/guess/UIGuessNumberPanel.h"

#include "app/roles/GameRoles.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/input/Input.h"
#include "exercises/guess/GuessNumber.h"
#include "exercises/shelf/GameSelection.h"
#include "exercises/shelf/GameTypeIndicator.h"

namespace {

/// How long an answer stays in its colour.
constexpr float VerdictTime = 0.5f;

IPanelSwitcher& Panels()
{
    return *Singleton<IPanelSwitcher>::I();
}

} // namespace

void UIGuessNumberPanel::InitWithNumpad(const SceneObject& numpadPanel)
{
    // Must be set before ShowGame, which uses it to hide the numpad.
    numpadInput = numpadPanel.GetComponent<INumpadInput>();
    ShowGame(false);
    SetTimer(0);
    ClearAnswer();

    const Session& session = *Session::I();
    const bool hasRecords = session.SettingsAvailable() && !session.IsTeacher();
    statBtn.SetActive(hasRecords);
    homeworkBtn.SetActive(hasRecords && !session.IsGuest() && !session.IsGraduate());
}

void UIGuessNumberPanel::OnGameStart(INumpadInput* input)
{
    numpadInput = input;
    ClearAnswer();
    ShowGame(true);
    numpadInput->Init(answerInput, this);
}

void UIGuessNumberPanel::OnGameQuit()
{
    returnCrt.Stop();
    Panels().GoTimerPanel(false);
    GuessNumber::I()->OnGameQuit();
    ShowGame(false);
}

void UIGuessNumberPanel::OnSubmit()
{
    // The numpad is locked while the verdict is shown. OnManualSubmit checks the same lock, so the
    // Enter key cannot send the answer a second time.
    numpadInput->SetInteractable(false);
    GuessNumber::I()->OnSubmitAnswer(answerInput->Text());
    // GuessNumber has already drawn the next number by now; the delay concerns just the field and
    // the numpad.
    returnCrt = Invoke(
        [this] {
            ClearAnswer();
            numpadInput->SetInteractable(true);
        },
        VerdictTime);
}

void UIGuessNumberPanel::OnManualSubmit()
{
    if (numpadInput->IsInteractable())
        numpadInput->OnSubmit();
}

void UIGuessNumberPanel::OnFrame()
{
    // Enter is ignored while a text field has the typing, and outside a running game.
    if (gamePanel.IsActive() && !Input::IsTyping() && (Input::KeyDown(Qt::Key_Return) || Input::KeyDown(Qt::Key_Enter)))
        OnManualSubmit();
}

void UIGuessNumberPanel::ShowGame(bool isPlaying) const
{
    genericPanel.SetActive(!isPlaying);
    gamePanel.SetActive(isPlaying);
    Panels().ShowARPanel(!isPlaying);
    if (!isPlaying)
        numpadInput->MyObject().SetActive(false);
}

void UIGuessNumberPanel::ClearAnswer() const
{
    answerInput->SetText({});
    answerInput->SetColor(Theme::Ink());
}

void UIGuessNumberPanel::OnQuitButton()
{
    GameSelection::I()->GoStandardGames();
    GameTypeIndicator::I()->ResetIndicator();
}

void UIGuessNumberPanel::OnHomework()
{
    Singleton<IExerciseMenu>::I()->OnHomeworkLoad();
}
void UIGuessNumberPanel::FeedbackToggle(bool flag)
{
    Panels().FeedbackToggle(flag);
}
void UIGuessNumberPanel::GoStat()
{
    Panels().GoKelintaStatPanel(true);
}
