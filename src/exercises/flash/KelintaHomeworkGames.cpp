/*
 * Adapts the repeatable flash strategy to two kinds of homework, which differ in who records an
 * answer, what follows a set and where an interruption leads. Both record an answer only once it
 * is final, and both leave the end of a set to the homework controller.
 */
#include "exercises/flash/KelintaHomeworkGames.h"

#include "app/session/Session.h"
#include "exercises/flash/UIKelintaPanel.h"
#include "exercises/rounds/Reactions.h"
#include "exercises/rounds/Replay.h"
#include "exercises/rounds/RoundRoles.h"
#include "exercises/settings/GameSettings.h"
#include "exercises/shelf/GameSelection.h"

namespace {

constexpr float LeaveMessageSeconds = 4;

/// It has started these games, so it is there.
IHomeworkRounds& Controller()
{
    return *Singleton<IHomeworkRounds>::I();
}

} // namespace

void KelintaHomeworkGame::LeaveHomework() const
{
    Session::ShowMessage("leave_homework", LeaveMessageSeconds);
    UIKelintaPanel::I()->OnReset();
    Controller().QuitHomework();
    round.gameSettings->SetCalculateId(Calculate::Other);
    LeaveForMenu();
}

void KelintaAutoHomeworkGame::OnInterrupt()
{
    PlusMinusGame::OnInterrupt();
    LeaveHomework();
}

void KelintaAutoHomeworkGame::ConfirmAnswer(const GameArgs& args)
{
    PlusMinusGame::ConfirmAnswer(args);
    Reactions::EatIfDue(*round.host);
    // While SubmitWait is pending, the panel does not move on, which leaves the player time to
    // accept or deny another try.
    if (!IsFinal()) {
        round.host->activeCallbacks.Add(CallbackAction::SubmitWait);
        round.host->anotherTryPanel.SetActive(true);
    }
}

// Once DeactivateReplay has cleared the panel's flag, a wrong answer is final too and gets
// recorded.
bool KelintaAutoHomeworkGame::MayTryAgain() const
{
    return round.host->IsReplay();
}

void KelintaAutoHomeworkGame::WriteResult() const
{
    if (!IsFinal())
        return;
    round.host->activeCallbacks.Add(CallbackAction::DataSave);
    Controller().RegisterResult(round.gameType, round.host, localNextCorrectAnswer, inputAnswerInt, 0, 0);
}

void KelintaAutoHomeworkGame::EndSet() const
{
    // The cast drops the fraction: with 0.9 left the homework is finished, with 1.0 it goes on.
    if (int(Session::I()->AutoHWTimer) <= 0)
        Controller().FinishAutoHomework();
    else
        Controller().Init(false);
}

void KelintaManualHomeworkGame::OnInterrupt()
{
    PlusMinusGame::OnInterrupt();
    // Mandatory homework is not quit here; the player is sent on through GoHomework instead.
    if (Controller().IsMandatory())
        GameSelection::I()->GoHomework(true);
    else
        LeaveHomework();
}

void KelintaManualHomeworkGame::WriteResult() const
{
    if (!IsFinal())
        return;
    round.host->activeCallbacks.Add(CallbackAction::DataSave);
    UIKelintaPanel::I()->RegisterResult(localNextCorrectAnswer, inputAnswerInt, round.host, nullptr);
}

void KelintaManualHomeworkGame::EndSet() const
{
    Controller().ContinueManualHomework();
}
