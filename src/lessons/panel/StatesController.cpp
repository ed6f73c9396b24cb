/*
 * Lets the pupil step back and forth between the first step and lastCountState, the furthest one
 * reached. The owner calls Init once; after that the player's events keep the limit and the
 * buttons current, and clicks go back to the player.
 */
#include "lessons/panel/StatesController.h"

#include "lessons/player/LessonsController.h"

namespace {

int CurrentState()
{
    return LessonsController::I() ? LessonsController::I()->CurrentState() : 0;
}

} // namespace

void StatesController::Init()
{
    nextStateBtn->onClick.Subscribe(this, &StatesController::MoveNextState);
    backStateBtn->onClick.Subscribe(this, &StatesController::MoveBackState);
    toLastStateBtn->onClick.Subscribe(this, &StatesController::MoveToLastState);
    toFirstStateBtn->onClick.Subscribe(this, &StatesController::MoveToFirstState);
    LessonsController::CurrentStateChanged.Subscribe(this, &StatesController::UpdateLastCountState);
    // StartLesson sends ChangedLesson before CurrentStateChanged, so the limit drops to 0 and then
    // rises to the step at which the lesson resumes.
    LessonsController::ChangedLesson.Subscribe(this, &StatesController::ResetLastCountState);
}

void StatesController::UpdateUI() const
{
    for (Button* forwards : {nextStateBtn, toLastStateBtn})
        forwards->SetInteractable(CurrentState() != lastCountState);
    for (Button* backwards : {backStateBtn, toFirstStateBtn})
        backwards->SetInteractable(CurrentState() != 0);
}

void StatesController::UpdateLastCountState(int currState, int /*allStates*/)
{
    // Going back from step 5 to step 2 keeps 5, so the forward buttons stay usable.
    lastCountState = std::max(lastCountState, currState);
    UpdateUI();
}

void StatesController::MoveNextState() const
{
    if (CurrentState() < lastCountState)
        LessonsController::I()->PlayState(+1);
}

void StatesController::MoveBackState() const
{
    // A step above 0 also proves that a player exists.
    if (CurrentState() > 0)
        LessonsController::I()->PlayState(-1);
}

void StatesController::JumpTo(int state) const
{
    if (CurrentState() == state)
        return;
    LessonsController::I()->ClearScene();
    LessonsController::I()->PlayScheduled(state, false, SoundType::Bad);
}
