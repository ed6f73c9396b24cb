/*
 * Brings the room into its mode and out again, and runs its clocks. OnStart and Init show what the
 * mode needs; homework goes on through InitHomework, whose camera move ends by asking for the
 * first sequence, while a lesson waits for RunLessonState. OnFrame then drives two clocks: the
 * timer of one number, and the homework clock, which _pauseTimer halts. OnExit stores an unsaved
 * result before it drops the visit's callbacks and routines, and leaves the mode at Default.
 */
#include "exercises/schoolroom/NewRoomController.h"

#include "abacus/model/AbacusController.h"
#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/games/TestStepGameManager.h"
#include "device/link/EKelinta.h"
#include "engine/core/Time.h"
#include "exercises/board/BoardController.h"
#include "exercises/chalkboard/UISchoolPanel.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/shelf/GameTypeIndicator.h"
#include "net/api/HomeworkApi.h"
#include "net/saves/SaveManager.h"
#include "net/testing/HomeworkApiTest.h"
#include "ui/overlays/UIHint.h"

namespace School {

// In a lesson the flag set for the current step decides, otherwise the homework does; without
// homework the answer is false. The method is static, so it reads a mode that is shared and not
// kept per room.
bool NewRoomController::Eabacus()
{
    if (mode == Mode::Lesson)
        return _eabacus;
    return HomeworkApi::currentHomework && HomeworkApi::currentHomework->eabacus;
}

bool NewRoomController::Inline()
{
    return HomeworkApi::currentHomework && HomeworkApi::currentHomework->inline_;
}

// Without homework this falls back to Dad, so IsMult is false then.
GameType NewRoomController::homeworkType()
{
    return HomeworkApi::currentHomework ? HomeworkApi::currentHomework->HomeworkType() : GameType::Dad;
}

bool NewRoomController::IsMult()
{
    return mode != Mode::Lesson && homeworkType() == GameType::Mult;
}

SceneObject NewRoomController::FeedbackButton()
{
    return UISchoolPanel::I() ? UISchoolPanel::I()->feedbackButton : SceneObject();
}

void NewRoomController::OnStart()
{
    UpdateMode();
    if (onStartupInit)
        Init();
    if (EKManager* devices = EKManager::I()) {
        devices->OnDigitsChanged.Subscribe(this, &NewRoomController::OnDigitsChanged);
        devices->OnButtonPressed.Subscribe(this, &NewRoomController::OnButtonPressed);
    }
}

void NewRoomController::Init()
{
    // Without a session the mode has to come from testMode, and before UpdateMode reads it.
    if (!Session::I()) {
        mode = testMode;
        HomeworkApiTest::InitTest();
    }
    UpdateMode();
    ShowNumpad(false);
    multipleHelpButton.SetActive(mode == Mode::Homework && IsMult());
    // The panel outlives the scene, so an idle room gives the button back.
    FeedbackButton().SetActive(mode == Mode::Default);

    switch (mode) {
    case Mode::Lesson: sceneCamera->SetCameraPlace(SceneCameraPlace::PreGame, {}, CameraSpeed::Fast); return;
    case Mode::Homework: InitHomework(); return;
    case Mode::Default:
        abacus->SetActiveTimerAndGameMode(false, false);
        abacus->ToggleControllable(false);
        return;
    }
    throw std::out_of_range("mode");
}

void NewRoomController::InitHomework()
{
    if (auto* indicator = GameTypeIndicator::I())
        indicator->PlaceIndicator(Homework::GetOldHomeworkType(homeworkType()));
    // Saved time and results must be back before the camera's callback asks for a sequence.
    ApplySave();
    abacus->SetMode(Eabacus());
    abacus->SetActiveTimerAndGameMode(true, true);
    abacus->ToggleControllable(false);
    anotherTryPanel.SetActive(false);

    SceneObject(UISchoolPanel::I()).SetActive(false);
    if (auto* hint = FeedbackButton().GetComponentInChildren<UIHint>())
        hint->SetEnabled(false);

    if (auto* display = DisplayController::I()) {
        display->GoNumericGame();
        boardCtrl = display->board;
        boardCtrl->DeactivateInput();
    }

    // Tied to _visit, so leaving the room during the camera move keeps the set from starting.
    const auto begin = [this] {
        if (auto* panels = Singleton<IPanelSwitcher>::I())
            panels->GoTimerPanel(true);
        ShowNextSequence({});
    };
    sceneCamera->SetCameraPlace(IsMult() ? SceneCameraPlace::PreGame : SceneCameraPlace::GameActionCloseView,
                                {_visit, begin});
}

void NewRoomController::UpdateMode()
{
    for (const SchoolType* type : schoolTypes)
        type->SetActive(type->IsFor(mode));
}

void NewRoomController::ApplySave()
{
    SaveManager::InitSaveFile();
    // Cleared even when the save belongs to other homework, so that old results do not mix with
    // this set's.
    homeworkResults.clear();
    const SaveFile& save = *SaveManager::currentSave;
    if (HomeworkApi::currentHomework && save.last_homework_id == HomeworkApi::currentHomework->id) {
        _allTimer = save.last_homework_timer;
        homeworkResults = save.last_homework_result;
    }
}

void NewRoomController::OnExit(bool goStandardGames)
{
    needOnWriteCallback = false;
    if (mode == Mode::Homework && boardCtrl)
        boardCtrl->ShowContent(false);
    // The exchange marks the result as stored before BackupHomework runs, so a second exit does
    // not store it twice.
    if (!std::exchange(resultSaved, true))
        BackupHomework(lastResult);

    // An upload goes on without the room; nothing else of this visit does.
    _visit.Renew();
    StopAllRoutines();

    if (auto* windows = Singleton<IDeviceWindows>::I())
        windows->CloseNulifyWindow(false);
    TestStepGameManager::EndGame();
    // Undoes the wider frame that ShowMultInput sets and leaves in place.
    FrameRoom();
    abacus->SetRepeat(false);

    mode = Mode::Default;
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->GoTimerPanel(false);
    if (Session* session = Session::I()) {
        session->SetHomeworkSet(false);
        // The session owns this callback, as the room may be gone when the new scene has loaded.
        GameHelper::SceneLoad("Kelinta", {session, [=] { session->OnMainSceneLoaded(goStandardGames); }});
    }
}

void NewRoomController::FrameRoom(QSizeF sensorSize) const
{
    Camera(mainCamera).Overscan(sensorSize);
}

void NewRoomController::StartTimer(float seconds)
{
    _startTimer = true;
    _seqTimer = 0;
    _currentTimer = seconds;
}

void NewRoomController::TimerEnd()
{
    _startTimer = false;
    // Only multiplication stops the homework clock here; other types keep counting.
    if (IsMult())
        _pauseTimer = true;
}

void NewRoomController::OnFrame()
{
    if (mode == Mode::Default)
        return;

    if (_startTimer) {
        _seqTimer += Time::Delta();
        // 1.5 of 6 seconds gives 0.25. A timer of 0 seconds takes the other branch, so nothing is
        // divided by zero.
        abacus->SetSeqTimer(_seqTimer < _currentTimer ? _seqTimer / _currentTimer : 1);
        if (_seqTimer >= _currentTimer)
            TimerEnd();
    }
    if (!_pauseTimer) {
        _timer += Time::Delta();
        _allTimer += Time::Delta();
        CheckHomeworkTimer();
    }
    if (mode != Mode::Lesson && HomeworkApi::currentHomework) {
        abacus->SetTime(_allTimer, HomeworkApi::currentHomework->playtime);
        abacus->Pause(_pauseTimer);
    }
}

// Ends nothing by itself: it raises a flag, and the answer in progress may still be given. With a
// play time of 600 seconds, a set resumed at 590 has 10 left, and the flag goes up once the clock
// has passed 600.
void NewRoomController::CheckHomeworkTimer()
{
    const auto& homework = HomeworkApi::currentHomework;
    if (homework && _allTimer > float(homework->playtime) && Session::I())
        _needClose = true;
}

} // namespace School
