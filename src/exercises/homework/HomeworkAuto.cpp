/*
 * Leads a pupil through automatic homework. InitAuto shows the panel and starts a routine that
 * waits for permission to request a new map. The map's reply picks a set by the time left and
 * requests it, and the set's reply prepares the session and the panel. OnAutoSubmit then starts
 * the game. AnotherHWStatus is the gate between cycles: None holds the waiting routine back, Yes
 * lets it ask.
 */
#include "exercises/homework/HomeworkController.h"

#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"

void HomeworkController::InitAuto(bool init)
{
    doneLoading = false;
    ShowPanels(false, true);
    // With a map at hand the routine waits until AskForAnotherCycle; without one it requests a map
    // straight away.
    AnotherHWStatus = autoHomeworkMap ? YesNoChoice::None : YesNoChoice::Yes;
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->GoHomeworkPanel();

    if (init) {
        autoHomeworkPanel->Init(autoHomeworkMap.has_value());
    } else {
        isNewHomework = false;
        // Continuing feeds the stored map through the reply handler again, so the set is chosen
        // anew for the time left now. The flag above keeps the set from being announced as new.
        AutoHomeworkMapLoaded(autoHomeworkMap, {});
        autoHomeworkPanel->ContinueHomework();
    }
    _waitingForCycle.Stop(); // One left from the last set would ask for the map a second time.
    _waitingForCycle = StartRoutine(WaitNextHomeworkSubmit());
}

Routine HomeworkController::WaitNextHomeworkSubmit()
{
    // Looks at the gate once a frame, so a change made elsewhere is noticed without a signal.
    while (AnotherHWStatus == YesNoChoice::None)
        co_await EndOfFrame();
    isNewHomework = true;
    Session::I()->RequestAutoHomeworkMap({_loading, std::bind_front(&HomeworkController::AutoHomeworkMapLoaded, this)});
}

void HomeworkController::AskForAnotherCycle()
{
    AnotherHWStatus = YesNoChoice::Yes;
    // Nobody is waiting when the whole cycle was played in its first game.
    if (!_waitingForCycle)
        _waitingForCycle = StartRoutine(WaitNextHomeworkSubmit());
}

void HomeworkController::AutoHomeworkMapLoaded(std::optional<AutoHomeworkMap> map,
                                               const std::optional<AutoHWMapAltResponse>& altResponse)
{
    // Stored even when empty, because the next InitAuto decides by it whether to wait or to ask.
    autoHomeworkMap = map;
    if (!map) {
        if (altResponse)
            LastCyclesCount = altResponse->AllCyclesCount();
        doneLoading = true;
        autoHomeworkPanel->AutoHomeworkMapLoaded(false, {}, altResponse);
        return;
    }

    Session& session = *Session::I();
    LastCyclesCount = map->AllCyclesCount();
    autoHomeworkPanel->AutoHomeworkMapLoaded(true, map->cycles_done);
    if (map->blocked == 1) {
        session.LogOut();
        return;
    }

    // Any fraction is dropped so that the value fits ranges given in whole numbers.
    const auto secondsLeft = qint64(session.AutoHWTimer);
    // Both ends belong to a range and the first match wins. With ranges 0 to 59 and 60 to 119, 75
    // seconds pick the second.
    const auto item =
        std::ranges::find_if(map->map, [=](const auto& it) { return it.min <= secondsLeft && secondsLeft <= it.max; });
    if (item == map->map.end())
        return;
    // Remembered because AutoHomeworkLoaded needs it to register the homework with the session.
    setId = item->set_id;
    session.RequestAutoHomework({_loading, std::bind_front(&HomeworkController::AutoHomeworkLoaded, this)}, setId,
                                item->brief_index);
}

void HomeworkController::AutoHomeworkLoaded(const AutoHomeworkResponse& set)
{
    Session& session = *Session::I();
    doneLoading = true;
    autoHomework = set;
    if (set.blocked == 1) {
        session.LogOut();
        return;
    }

    SetGameType(GameType(set.game_type));
    session.SetHomeworkId(GameType(set.game_type), setId);
    if (isNewHomework)
        Session::ShowMessage("HomeworkLoadedText");
    session.SetHomeworkSet(true);
    autoHomeworkPanel->AutoHomeworkLoaded(set);
}

void HomeworkController::OnAutoSubmit()
{
    // Locked at once, so a second press cannot start the game twice.
    submitButton->SetInteractable(false);
    // With less than 1 left on the timer the homework is cleared and no game starts, even if a set
    // is loaded.
    if (Session::I()->AutoHWTimer < 1) {
        ResetHomework();
        Session::I()->ClearAutoHomework();
        GoStandardGames();
    } else if (autoHomework) {
        if (auto* panels = Singleton<IPanelSwitcher>::I())
            panels->GoTimerPanel(true);
        StartGame(CreateHomeworkResponse(*autoHomework), true);
    }
}

ManualHomeworkResponse HomeworkController::CreateHomeworkResponse(const AutoHomeworkResponse& set)
{
    // Copies just the part both kinds of homework share. The fields set below are not in it, and
    // the game count is fixed at one.
    ManualHomeworkResponse response{static_cast<const HomeworkResponse&>(set)};
    response.am = 1;
    response.game_count = 1;
    response.gameType = GameType(set.game_type);
    return response;
}

void HomeworkController::RegisterResult(GameType gameType, ICallback* callbackObj, int correctAnswer, int inputAnswer,
                                        int time, int factor)
{
    // Time and factor belong to multiplication sets. For other sets, or with none loaded, both are
    // written as 0, whatever the caller passed.
    if (!autoHomework || GameType(autoHomework->game_type) != GameType::Multiply)
        time = factor = 0;
    Session::I()->RequestWriteAutoHWResult(gameType, callbackObj, correctAnswer, inputAnswer, float(time), factor);
}

void HomeworkController::FinishAutoHomework()
{
    SceneCamera::FlyTo(SceneCameraPlace::GameSelection);
    EnableSubmitButton();
    autoHomeworkPanel->FinishHomework();
}
