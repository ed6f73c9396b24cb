/*
 * Judges the answer to a multiplication example and decides what follows. ConfirmAnswer checks the
 * text, lets the subclass record the result and sets off the reactions. Once the panel's pending
 * callbacks are done, it calls RestConfirmAnswer, which replays the example, asks for the next one
 * or ends the set. The strategies differ in what they record, in whether a wrong answer replays,
 * and in where an ended or interrupted set leads.
 */
#include "exercises/multiply/MultiplyGame.h"

#include "abacus/model/AbacusController.h"
#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "exercises/multiply/UIKelintaMultiplyPanel.h"
#include "exercises/rounds/Reactions.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/settings/GameSettings.h"
#include "exercises/shelf/GameSelection.h"
#include "foundation/text/Numbers.h"

#include <limits>

namespace {

constexpr float LeaveMessageSeconds = 4;

/// It has started the homework games, so it is there.
IHomeworkRounds& Controller()
{
    return *Singleton<IHomeworkRounds>::I();
}

} // namespace

int MultiplyInit::Product() const
{
    using Limits = std::numeric_limits<int>;
    // Multiplying in 64 bits keeps the product exact until it is clamped: 100000 times 100000
    // becomes 2147483647 instead of overflowing.
    return int(std::clamp<qint64>(qint64(response.abacus) * response.factor, Limits::min(), Limits::max()));
}

void MultiplyGame::ConfirmAnswer(const GameArgs& args)
{
    const std::optional<int> answer = Numbers::ParseInt(round.host->answerInput->Text());
    inputAnswerInt = answer.value_or(0);
    // Text that is no number leaves the optional empty, which equals no product, not even 0,
    // although inputAnswerInt is then 0.
    isRight = answer == round.Product();
    round.host->answerInput->SetColor(isRight ? Theme::Leaf() : Theme::Berry());
    if (!isRight)
        Session::I()->ResetWinStreak();

    // WriteResult reads isRight and inputAnswerInt, so both must be set by now. The cast throws
    // unless `args` holds an int.
    WriteResult(std::any_cast<int>(args));
    Session::I()->PauseTimer();
    Reactions::ToAnswer(*round.host, isRight);
    Reactions::LookAtGrandpa();
}

bool MultiplyGame::RestConfirmAnswer(int& gameCount)
{
    UIKelintaMultiplyPanel& host = *round.host;
    if (!isRight)
        host.ClearAnswer();
    if (!isRight && ReplaysWrongAnswer()) {
        if (LooksAtBoardOnReplay())
            SceneCamera::FlyTo(SceneCameraPlace::GameActionOverallView);
        // gameCount is not lowered for a replay, so SequenceReceived arrives at the same factor
        // again.
        host.SequenceReceived(round.response, false);
        return false;
    }

    host.StopBlinking();
    // This is the panel's own counter, by reference: 3 drops to 2 and brings another example, 1
    // drops to 0 and ends the set.
    if (--gameCount > 0) {
        host.NextGame();
        return false;
    }
    // Finish may reset the panel to its first screen, so it must run before EndSet, which may
    // start the next set.
    host.Finish({});
    EndSet();
    return true;
}

bool MultiplyGame::LooksAtBoardOnReplay() const
{
    return Session::ShowAnimation();
}

void MultiplyGame::WriteRightAnswer(int abacus) const
{
    if (!isRight)
        return;
    ActiveCallbacks& followUps = round.host->activeCallbacks;
    const GameSettings& settings = *DisplayController::Settings();
    // Added before the request goes out, so the panel does not move on until the save has been
    // reported.
    followUps.Add(CallbackAction::DataSave);
    Session::I()->RequestWriteMultResult(round.host, float(Time::Now() - followUps.StartAction().time),
                                         round.response.factor, int(settings.GetCapacity()), settings.ShowTime(),
                                         abacus);
}

void MultiplyGame::StopPlaying() const
{
    Session::I()->PlayingStopped();
    round.host->anotherTryPanel.SetActive(false);
    round.host->StopBlinking();
}

void MultiplyGame::LeaveHomework() const
{
    round.host->OnReset();
    Session::ShowMessage("leave_homework", LeaveMessageSeconds);
    Controller().QuitHomework();
}

void MultiplyGame::LeaveForMenu() const
{
    IPanelSwitcher& panels = *Singleton<IPanelSwitcher>::I();
    DisplayController& area = *DisplayController::I();
    panels.GoTimerPanel(false);
    area.gameSettings->SetCalculateId(Calculate::Other);
    // The display time may have switched them off in the middle of the example.
    area.abacus->ToggleKnuckles(true);
    round.host->HideAllSubPanels();
    panels.GoKelintaMultiply(false);
    area.GoSettings();
    round.host->Finish({});
}

void MultiplyStandardGame::OnInterrupt()
{
    StopPlaying();
    LeaveForMenu();
}

void MultiplyManualHomeworkGame::OnInterrupt()
{
    StopPlaying();
    // Mandatory homework is not quit: this path skips the message, QuitHomework and the panel's
    // Finish.
    if (Controller().IsMandatory()) {
        GameSelection::I()->GoHomework(true);
        return;
    }
    LeaveHomework();
    LeaveForMenu();
}

void MultiplyManualHomeworkGame::EndSet()
{
    Controller().ContinueManualHomework();
}

void MultiplyAutoHomeworkGame::ConfirmAnswer(const GameArgs& args)
{
    MultiplyGame::ConfirmAnswer(args);
    Reactions::EatIfDue(*round.host);
    if (!IsFinal()) {
        // SubmitWait holds the example open while the pupil chooses. DeactivateReplay finishes it,
        // and OnAcceptReplay clears it with its reset.
        round.host->activeCallbacks.Add(CallbackAction::SubmitWait);
        round.host->anotherTryPanel.SetActive(true);
    }
}

void MultiplyAutoHomeworkGame::OnInterrupt()
{
    StopPlaying();
    if (Session::I()->IsHomeworkSet())
        LeaveHomework();
    LeaveForMenu();
}

bool MultiplyAutoHomeworkGame::IsFinal() const
{
    // IsReplay holds until DeactivateReplay, so a wrong answer before that is not final, and one
    // after it is.
    return isRight || !round.host->IsReplay();
}

void MultiplyAutoHomeworkGame::WriteResult(int secondsUsed)
{
    if (!IsFinal())
        return;
    // The field now shows the right product. The pupil's own number was read before this and is
    // registered from inputAnswerInt.
    round.host->answerInput->SetText(QString::number(round.Product()));
    round.host->activeCallbacks.Add(CallbackAction::DataSave);
    Controller().RegisterResult(GameType::Multiply, round.host, round.Product(), inputAnswerInt, secondsUsed,
                                round.response.factor);
}

void MultiplyAutoHomeworkGame::EndSet()
{
    // The cast drops a fraction, so 0.6 left counts as run out.
    if (int(Session::I()->AutoHWTimer) <= 0)
        Controller().FinishAutoHomework();
    else
        Controller().Init(false);
}
