/*
 * Runs the action of a step and leads on to the next one. The end of a clip calls PlayState(),
 * which after a short delay lets the step start its action; Hands(), RunExample() and Control()
 * mark it with `inState`. ContinueLesson() then either repeats the step after a hint or starts the
 * routine that raises the index, praises, and plays the next clip. A control step waits for the
 * statistics in between, with `isControl` set until the outcome arrives.
 */
#include "lessons/player/LessonsController.h"

#include "abacus/model/AbacusController.h"
#include "app/camera/SceneCamera.h"
#include "app/session/Session.h"
#include "exercises/chalkboard/SchoolBoard.h"
#include "exercises/schoolroom/NewRoomController.h"
#include "lessons/presenter/ControlAnim.h"
#include "lessons/presenter/ControlAudio.h"
#include "lessons/progress/StatRequest.h"
#include "net/api/HomeworkApi.h"

namespace {

// Seconds.
constexpr float BeforeAction = 0.5f;
constexpr float AfterAnswer = 1.5f;
constexpr float CameraReturn = 2;
constexpr float BeforeClip = 1;
constexpr float CaptionReturn = 2.5f;

// The kinds of step that are followed by praise; the others go straight on to the next clip.
bool IsAnswered(TypeAction action)
{
    return action == TypeAction::Abacus || action == TypeAction::AbacusE || action == TypeAction::Mind;
}

} // namespace

void LessonsController::PlayState()
{
    if (!inLesson)
        return;
    // Stops the countdown to the next fidget. RestartTimer() in ControlAnim does not start it
    // again while `inState` is set.
    controlAnim->_goTimer = false;
    const auto act = [this] {
        const LessonState state = GetCurrentState(); // The action may move on to the next one.
        state.Play();
        abacus->SetActiveDisplayText(!state.hide);
    };
    Invoke(act, BeforeAction);
}

void LessonsController::Hands()
{
    const LessonState& state = GetCurrentState();
    abacus->ToggleControllable(false);
    setFirst = state.setFirst;
    nullify = state.nullify;
    if (setFirst)
        SetNumberOnAbacus();

    inState = true;
    abacus->SetActiveTimerAndGameMode(false, false);
    SchoolBoard::InRoom()->Submit(state.GetExampleForHands(), setFirst, nullify);
    controlAudio->Pause();
}

void LessonsController::RunExample(bool inMind)
{
    // RunLessonState() takes no arguments, so the step's settings are put into the flags before it
    // is called.
    inState = true;
    mind = inMind;
    NewRoomController::isMindActive = false;
    inLine = GetCurrentState().inline_;
    setFirst = GetCurrentState().setFirst;
    if (setFirst)
        SetNumberOnAbacus();
    controlAudio->Pause();
    abacus->SetMode(!mind);
    NewRoomController::I()->RunLessonState();
}

void LessonsController::Control()
{
    // ContinueLesson(bool) accepts an outcome only while `isControl` is set, and ClearScene()
    // resets it, so a reply that comes after a jump has no effect.
    inState = isControl = true;
    mind = !GetCurrentState().eabacus;
    controlAudio->Pause();
    Homework& homework =
        HomeworkApi::currentHomework ? *HomeworkApi::currentHomework : HomeworkApi::currentHomework.emplace();
    SetDataToHomework(homework);
    StatRequest::I()->GetStat(homework);
}

void LessonsController::SetNumberOnAbacus()
{
    abacus->AnimateNumber(GetFirsNumOperation());
}

void LessonsController::SetDataToHomework(Homework& homework) const
{
    // Only the topic, type and width are replaced; the other fields of a homework that already
    // exists keep their values.
    const LessonState& state = GetCurrentState();
    homework.game_topic = state.topic;
    homework.game_type = GameTypes::ToString(state.gameType);
    homework.width = state.width;
}

void LessonsController::WriteResult(int seqAnswer, int inputAnswer)
{
    const LessonState& state = GetCurrentState();
    // The result carries `wasHint`, so it has to be written before ContinueLesson() clears that
    // flag.
    const LessonStepResult step{state.topic,   state.gameType, state.checkTime, state.eabacus, state.GetDigits(),
                                state.inline_, state.opType,   state.opNum,     wasHint};
    if (Session* session = Session::I())
        session->RequestWriteResult(step, seqAnswer, inputAnswer);
}

void LessonsController::ContinueLesson()
{
    if (!inLesson)
        return;
    // The flag is cleared as it is read, so the repeated step leads on unless another hint is
    // taken.
    if (std::exchange(wasHint, false))
        RepitAction(SoundType::Repit);
    else
        StartRoutine(ContinueLessonRoutine(true, true));
}

void LessonsController::ContinueLesson(bool result)
{
    if (!std::exchange(isControl, false)) // The pupil has left the step while the server was asked.
        return;
    if (result) {
        ContinueLesson();
    } else {
        _controlBanner->Open();
        EndLesson(false);
    }
}

Routine LessonsController::ContinueLessonRoutine(bool increaseCountState, bool playSound)
{
    inState = false;
    SetCurrentState(_currentState + (increaseCountState ? 1 : 0));
    // This must come before GetCurrentState() is used, because an index equal to the number of
    // steps names no step.
    if (_currentState >= StateCount()) {
        EndLesson(true);
        co_return;
    }
    if (GetCurrentState().hide)
        Invoke([this] { abacus->SetActiveDisplayText(true); }, CaptionReturn);
    // The index has moved by now, so after a normal advance this is the step just finished.
    const TypeAction previous = LastState();
    const AudioClipPtr clip = GetCurrentState().clip;
    if (!clip) {
        PlayState();
        co_return;
    }

    // In the other cases the answer stays on the abacus for a moment, as ClearAbacus() comes last.
    // After a control step with the camera away, the clip starts after 1.5 + 2 + 1 = 4.5 seconds;
    // after an audio step with the camera home, it starts without a wait.
    if (previous == TypeAction::Hands || previous == TypeAction::Audio)
        abacus->SetActiveTimerAndGameMode(true, true);
    else
        co_await Seconds(AfterAnswer);
    if (!IsCameraHome()) {
        FlyHome();
        co_await Seconds(CameraReturn);
    }

    if (playSound && IsAnswered(previous)) {
        // PlaySound() plays the clip itself once the praise has ended, so it is not started here
        // as well.
        controlAnim->PlayPositiveEmotions({_pending, [this, clip] { controlAudio->PlaySound(SoundType::Good, clip); }});
    } else {
        if (previous != TypeAction::Audio)
            co_await Seconds(BeforeClip);
        controlAudio->PlayClip(clip);
    }
    ClearAbacus();
}

void LessonsController::ClearAbacus()
{
    abacus->ResetAbacus();
    abacus->SetNumberString({});
}

bool LessonsController::IsCameraHome()
{
    // Without a camera the answer is yes, so that nobody waits for a flight that cannot take
    // place.
    return !SceneCamera::Instance || SceneCamera::Instance->CurrentCameraPlace == SceneCameraPlace::PreGame;
}

void LessonsController::FlyHome(const std::function<void()>& arrived)
{
    SceneCamera::FlyTo(SceneCameraPlace::PreGame, arrived ? Action(_pending, arrived) : Action(), CameraSpeed::Fast);
}
