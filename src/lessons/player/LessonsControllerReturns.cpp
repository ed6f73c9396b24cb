/*
 * Takes the lesson out of its normal order: back to the step a row names for errors, through the
 * current step again, or by a number of steps. Where the step has a clip, the clip is played and
 * its end starts the action through PlayState(); without one the action follows directly or after
 * a phrase. Callbacks that wait for the camera or the presenter belong to `_pending`, so they can
 * be dropped together.
 */
#include "lessons/player/LessonsController.h"

#include "abacus/classroom/RoomController.h"
#include "exercises/schoolroom/NewRoomController.h"
#include "lessons/presenter/ControlAnim.h"
#include "lessons/presenter/ControlAudio.h"

namespace {

constexpr float BeforePhrase = 1;

} // namespace

std::optional<int> LessonsController::ErrorState() const
{
    // The script counts steps from 1 and 0 means none. With 12 steps, 5 gives index 4, while 0 and
    // 13 give no target.
    const int position = GetCurrentState().errorOrder;
    return position > 0 && position <= StateCount() ? std::optional(position - 1) : std::nullopt;
}

void LessonsController::ReturnPreviousTask(SoundType soundType)
{
    wasHint = false;
    const std::optional<int> target = ErrorState();
    if (target && states[*target].clip) {
        inState = false;
        const Action explainAgain(_pending, [=, this] { PlayScheduled(*target, true, soundType); });
        FlyHome([this, explainAgain] { controlAnim->PlayNegativeEmotions(explainAgain); });
        return;
    }
    // A target without a clip only becomes the current step. The phrase below has no clip after
    // it, so its end leads through PlayClip() to PlayState() and that step's action.
    if (target)
        SetCurrentState(*target);
    Invoke([this, soundType] { controlAudio->PlaySound(soundType, nullptr); }, BeforePhrase);
}

void LessonsController::RepitAction(SoundType soundType)
{
    abacus->SetNumberString({});
    Invoke([this, soundType] { controlAudio->PlaySound(soundType, nullptr); }, BeforePhrase);
}

void LessonsController::RepitState()
{
    if (!inLesson)
        return;
    ClearScene();
    const std::optional<int> target = ErrorState();
    if (target && states[*target].clip)
        FlyHome([=, this] { PlayScheduled(*target, false, SoundType::Bad); });
    else if (GetCurrentState().clip)
        FlyHome([this] { controlAudio->PlayClip(GetCurrentState().clip); });
    else
        PlayState();
}

void LessonsController::PlayScheduled(int indexState, bool needSound, SoundType sound)
{
    SetCurrentState(indexState);
    ClearAbacus();
    const AudioClipPtr clip = GetCurrentState().clip;
    if (needSound) {
        controlAudio->PlaySound(sound, clip);
        return;
    }
    controlAudio->StopAudio();
    controlAudio->PlayClip(clip);
    if (clip && !IsCameraHome())
        FlyHome();
}

void LessonsController::PlayState(int delta)
{
    // A jump back stops at the first step: from index 1, a delta of -3 gives 0.
    SetCurrentState(std::max(0, _currentState + delta));
    if (_currentState >= StateCount()) {
        EndLesson(true);
        return;
    }
    ClearScene();
    // The index has already moved, so the routine is told not to raise it again, and not to
    // praise.
    if (GetCurrentState().clip && !IsCameraHome())
        StartRoutine(ContinueLessonRoutine(false, false));
    else
        PlayScheduled(_currentState, false, SoundType::Bad);
}

void LessonsController::ClearScene()
{
    wasHint = isControl = false;
    AR::RoomController::I()->abacusAnimator->CleanAbacusElements();
    abacus->StopAllRoutines();
    StopSteps();
}
