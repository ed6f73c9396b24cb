/*
 * Plays a lesson as a list of states, from picking it to saving how far the pupil came. SetLesson
 * and PickTeacherLesson set the first step and the callback, LessonCreator prepares the states,
 * and StartLesson announces the lesson and starts it on the device. EndLesson stops what is
 * running, saves a pupil's progress and resets the flags before it announces the end. Events keep
 * the panels in step with the player, and device input counts only while the room is in
 * Mode::Lesson.
 */
#include "lessons/player/LessonsController.h"

#include "abacus/classroom/RoomController.h"
#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/games/TestGameHelper.h"
#include "device/games/TestStepGameManager.h"
#include "exercises/chalkboard/SchoolBoard.h"
#include "exercises/dictation/AudioController.h"
#include "exercises/schoolroom/NewRoomController.h"
#include "foundation/text/Numbers.h"
#include "lessons/panel/UILessonPanel.h"
#include "lessons/player/SchoolSceneManager.h"
#include "lessons/presenter/ControlAnim.h"
#include "lessons/presenter/ControlAudio.h"
#include "lessons/progress/SaveLoadLessonsProgress.h"
#include "net/api/HomeworkApi.h"

namespace {

void SetDeskText(const QString& text)
{
    if (auto* room = AR::RoomController::I())
        room->SetDeskText(text);
}

/// The pupil's own examples would take the hands and the camera away from a lesson.
void OfferChalkBoard(bool offered)
{
    SchoolBoard* board = SchoolBoard::InRoom();
    board->SetActive(offered);
    board->Init();
    IPanelSwitcher::GetPanel(PanelId::School).SetActive(offered);
}

LessonExercise::Kind KindOnDevice(TypeAction action)
{
    if (action == TypeAction::Abacus || action == TypeAction::AbacusE)
        return LessonExercise::Kind::Abacus;
    return action == TypeAction::Mind ? LessonExercise::Kind::Mind : LessonExercise::Kind::None;
}

} // namespace

void LessonsController::OnCreate()
{
    NewRoomController::I()->testMode = ISchoolRoom::mode = Mode::Lesson;
    Session::IsNewApi = true;
    HomeworkApi::currentHomework.emplace();

    if (EKManager::I())
        EKelintaHelperLoaded();
    else
        EKManager::OnLoaded.Subscribe(this, &LessonsController::EKelintaHelperLoaded);

    // Progress is saved both on leaving and on unloading; once EndLesson has reset _lesson,
    // SaveLesson does nothing.
    SchoolSceneManager::OnExit.Subscribe(this, &LessonsController::SaveLesson);
    SchoolSceneManager::OnUnload.Subscribe(this, &LessonsController::SaveLesson);
    SchoolSceneManager::OnUnload.Subscribe(this, &LessonsController::ClearAllEvents);
}

void LessonsController::OnDestroy()
{
    // Another mode may have been set on the way out, as TryGoHomework does, and must survive.
    if (ISchoolRoom::mode == Mode::Lesson)
        ISchoolRoom::mode = Mode::Default;
    // The flag falls before ChangedLesson goes out, so listeners already find the lesson ended.
    // Components below this object are unsubscribed first and do not hear it.
    if (std::exchange(inLesson, false)) {
        TestStepGameManager::EndGame();
        ClearAllEvents();
        ChangedLesson();
    }
}

void LessonsController::ClearAllEvents()
{
    // The events belong to the class and outlive this object, so subscriptions of its own
    // components have to be removed by hand.
    for (const Component* component : Object().GetComponentsInChildren<Component>()) {
        ChangedLesson.Unsubscribe(component);
        StartedLesson.Unsubscribe(component);
        CurrentStateChanged.Unsubscribe(component);
    }
}

void LessonsController::SetLesson(const Lesson& lesson)
{
    _lesson = lesson;
    PrepareToPick(lesson.currState);
    PickLesson();
}

void LessonsController::PickLesson()
{
    lessonCreator->CreateLessonOnline(_lesson->path);
}

void LessonsController::PickTeacherLesson(const QString& loadedText, const LessonCreator::Clips& audioClips)
{
    PrepareToPick(0);
    LessonCreator::CreateComplexLesson(loadedText, audioClips, states);
}

void LessonsController::PrepareToPick(int firstState)
{
    _pending.Renew();
    _currentState = firstState;
    _controlBanner->Close();
    // Set before the creator is asked for a lesson, so the callback is in place however soon the
    // states are ready.
    LessonCreator::callback = {this, &LessonsController::StartLesson};
}

void LessonsController::StartLesson()
{
    if (states.empty())
        return;
    // A saved step may not fit the states: with 10 of them, 0 to 9 are kept and 12 starts again at
    // 0.
    if (_currentState < 0 || _currentState >= StateCount())
        _currentState = 0;
    inLesson = true;
    OfferChalkBoard(false);
    SetDeskText(_lesson ? _lesson->name : QString());

    // A lesson that was left in a passage without speech resumes with the words that led to it.
    AudioClipPtr& clip = states[_currentState].clip;
    // If steps 5 and 4 have no clip but step 3 has one, step 5 takes that of step 3. As clip is a
    // reference, the step keeps it for later playing.
    for (int index = _currentState - 1; index >= 0 && !clip; --index)
        clip = states[index].clip;
    controlAudio->PlayClip(clip);

    ChangedLesson();
    StartedLesson();
    CurrentStateChanged(_currentState, StateCount());
    TestStepGameManager::StartCurrentLesson();
}

void LessonsController::EndLesson(bool result)
{
    // Stops speech, routines and camera callbacks first, so that no step goes on while the lesson
    // is taken down.
    StopSteps();
    OfferChalkBoard(true);
    abacus->ToggleControllable(false);
    abacus->SetActiveTimerAndGameMode(false, false);
    SetDeskText({});
    TestStepGameManager::EndGame();
    FlyHome([this, result] {
        if (result)
            Celebrate();
    });

    if (_lesson && !isTeacherMode) {
        // A lesson of 8 steps left at step 5 resumes there; an index of 8, past the last step, is
        // stored as 0. This has to happen before the lesson and the step are reset below.
        _lesson->currState = _currentState < StateCount() ? _currentState : 0;
        _lesson->isOver = result;
        SaveLoadLessonsProgress::I()->SaveLesson(*_lesson);
    }
    _lesson.reset();
    inLesson = mind = isControl = wasHint = setFirst = nullify = false;
    SetCurrentState(0);
    ChangedLesson();
}

void LessonsController::StopSteps()
{
    inState = false;
    _pending.Renew();
    controlAudio->StopAudio();
    if (SceneCamera::Instance)
        SceneCamera::Instance->ClearCallbackAction();
    NewRoomController::I()->StopReadySteadyGo();
    StopAllRoutines();
}

void LessonsController::Celebrate()
{
    controlAnim->PlayPositiveEmotions();
    if (auto* audio = AudioController::I())
        audio->PlayCorrectAnswer();
    // The states are dropped only after a successful lesson; one that is broken off keeps them.
    states.clear();
    if (auto* panel = UILessonPanel::I())
        panel->endLeanWindow->Open();
}

void LessonsController::SaveLesson()
{
    if (!_lesson)
        return;
    _lesson->currState = _currentState;
    SaveLoadLessonsProgress::I()->SaveLesson(*_lesson);
}

void LessonsController::ToggleAudioPause()
{
    controlAudio->Pause();
}

void LessonsController::SetCurrentState(int index)
{
    _currentState = index;
    CurrentStateChanged(index, StateCount());
}

const LessonState& LessonsController::GetCurrentState() const
{
    // Static, because the method returns a reference. It stands in for an index outside the list,
    // including when there are no states.
    static const LessonState NoStep{.typeAction = TypeAction::None};
    return _currentState >= 0 && _currentState < StateCount() ? states[_currentState] : NoStep;
}

TypeAction LessonsController::CurrentAction() const
{
    return GetCurrentState().typeAction;
}

TypeAction LessonsController::LastState() const
{
    // At step 4 this gives the action of step 3, and at step 0 that of step 0 itself. The check
    // for None also rules out an index beyond the states.
    return CurrentAction() == TypeAction::None ? TypeAction::None : states[std::max(0, _currentState - 1)].typeAction;
}

std::optional<GameSequence> LessonsController::CreateCurrentGameSeq() const
{
    if (CurrentAction() == TypeAction::None)
        return std::nullopt;
    return GameSequence::FromItems(GetOperations(), GetCurrentState().checkTime);
}

int LessonsController::GetFirsNumOperation() const
{
    // Takes the part before the first colon, so "12:3" gives 12; a text that cannot be parsed
    // gives 0.
    return Numbers::ParseInt(GetOperations().value(0).section(':', 0, 0)).value_or(0);
}

std::vector<LessonExercise> LessonsController::LessonExercises() const
{
    std::vector<LessonExercise> exercises;
    // Steps without a device exercise are added too, as Kind::None, so positions here match the
    // step numbers.
    for (const LessonState& state : states)
        exercises.push_back({KindOnDevice(state.typeAction), state.operations, state.checkTime, state.setFirst});
    return exercises;
}

void LessonsController::EKelintaHelperLoaded()
{
    // Harmless when OnCreate calls directly; after a late load it prevents the handlers below from
    // being added twice.
    EKManager::OnLoaded.Unsubscribe(this);
    EKManager* devices = EKManager::I();
    devices->OnDigitsChanged.Subscribe(this, [this](EKelinta&, int value) { DigitsChanged(value); });
    devices->OnTestStateChanged.Subscribe(this, [this](EKelinta&, TestStepState state) { OnTestStateChanged(state); });
}

void LessonsController::DigitsChanged(int value)
{
    if (ISchoolRoom::mode != Mode::Lesson)
        return;
    // Outside mental arithmetic the abacus on screen follows the device. During it the beads
    // should stay at zero: a 5 brings up the window asking for 0, and the return to 0 closes it.
    if (!NewRoomController::isMindActive) {
        abacus->AnimateNumber(value);
    } else if (value != 0) {
        UILessonPanel::SetNullifyWindowText(0);
        TestGameHelper::NullifyWindowTurn(true);
    } else if (TestGameHelper::CheckNulifyWindow()) {
        TestGameHelper::NullifyWindowTurn(false);
    }
}

void LessonsController::OnTestStateChanged(TestStepState state)
{
    if (ISchoolRoom::mode != Mode::Lesson)
        return;
    if (state == TestStepState::HintShow)
        NewRoomController::I()->ShowHint(true); // The device's own game may hear of it only after us.
    else
        abacus->ClearPaint();
}
