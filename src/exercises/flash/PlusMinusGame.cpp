/*
 * Decides what follows an answer in games where a sequence may come again. ConfirmAnswer judges,
 * records and starts the reactions; RestConfirmAnswer, called when the pending callbacks are done,
 * either has the host replay the sequence or counts the exercise and ends the set after its last
 * one. Subclasses supply the recording and the ending.
 */
#include "exercises/flash/PlusMinusGame.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "exercises/flash/UIKelintaGamePanel.h"
#include "exercises/flash/UIKelintaPanel.h"
#include "exercises/rounds/Reactions.h"
#include "exercises/settings/DisplayController.h"
#include "net/topics/KelintaUtility.h"

void PlusMinusGame::ConfirmAnswer(const GameArgs& args)
{
    Judge(std::any_cast<FlashAnswer>(args), !MayTryAgain());
    if (isRight)
        Session::I()->UpdateTimerOnCorrectAnswer(KelintaUtility::GetBonusTime(round.delay, int(round.sequence.size())));
    // Has to follow Judge, since the overrides use the verdict and the stored answers.
    WriteResult();
    Reactions::ToAnswer(*round.host, isRight);
}

bool PlusMinusGame::RestConfirmAnswer(int& gameCount)
{
    round.host->StopBlinking();
    // A repeated exercise is not counted: with 3 left, a wrong answer leaves 3 and a right one 2.
    if (!isRight && round.repeat) {
        round.host->Reuse();
        return false;
    }
    const bool isOver = CountExercise(gameCount);
    if (isOver)
        EndSet();
    return isOver;
}

void PlusMinusGame::ReturnToMenu()
{
    DisplayController::I()->GoSettings();
    Singleton<IPanelSwitcher>::I()->GoKelinta(false);
}

void PlusMinusGame::LeaveForMenu()
{
    Singleton<IPanelSwitcher>::I()->GoTimerPanel(false);
    ReturnToMenu();
}

void KelintaStandardGame::OnInterrupt()
{
    PlusMinusGame::OnInterrupt();
    LeaveForMenu();
}

void KelintaStandardGame::WriteResult() const
{
    // Wrong tries are recorded too, as IsFinal is not asked here.
    round.host->activeCallbacks.Add(CallbackAction::DataSave);
    UIKelintaPanel::I()->RegisterResult(localNextCorrectAnswer, inputAnswerInt, round.host,
                                        dynamic_cast<const IFlashGame*>(round.host));
}

void KelintaStandardGame::EndSet() const
{
    ReturnToMenu();
    round.host->Finish({});
}
