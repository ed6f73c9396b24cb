/*
 * Judges each olympiad answer, adds it to a running total and requests at once that it be stored.
 * After the last exercise the total goes to the host's Finish; an interruption leads back to the
 * settings and reuses the starter if it allows that.
 */
#include "exercises/flash/KelintaOlympicGame.h"

#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "exercises/rounds/Reactions.h"
#include "exercises/rounds/Replay.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/settings/ManualStarter.h"

void KelintaOlympicGame::OnInterrupt()
{
    FlashGame::OnInterrupt();
    Singleton<IPanelSwitcher>::I()->GoTimerPanel(false);
    DisplayController& area = *DisplayController::I();
    area.GoSettings();
    SceneCamera::FlyTo(SceneCameraPlace::PreGame);
    if (auto* olympiad = dynamic_cast<IReusable*>(area.manualStarter->Starter()))
        olympiad->Reuse();
}

void KelintaOlympicGame::ConfirmAnswer(const GameArgs& args)
{
    const auto answer = std::any_cast<FlashAnswer>(args);
    Judge(answer, true);
    // Real time matches the clock that `startTime` was read from. A right answer after 4 seconds
    // and a wrong one after 5 add up to (1, 9).
    gameStat += QVector2D(isRight ? 1 : 0, float(Time::Real() - answer.startTime));

    round.host->activeCallbacks.Add(CallbackAction::DataSave);
    Session::I()->RequestWriteOlympicSingleResult(round.host, isRight);
    Reactions::ToAnswer(*round.host, isRight);
}

bool KelintaOlympicGame::RestConfirmAnswer(int& gameCount)
{
    const bool isOver = CountExercise(gameCount);
    if (isOver)
        round.host->Finish(gameStat);
    return isOver;
}
