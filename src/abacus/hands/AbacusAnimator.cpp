/*
 * Demonstrates sums on the abacus with two hands. Init and AddNumbers fill stepsCache, a queue of
 * step lists, and fly the camera in; on arrival Playing shows the hands and enters ProcessSteps.
 * That gives out steps until a hand has to wait, and is also the callback handed to hands->Reset.
 * Each step is reckoned from currentNumber, which moves on as soon as the step is given out.
 * Finishing reports the end, pauses and puts everything away.
 */
#include "abacus/hands/AbacusAnimator.h"

#include "abacus/hands/LessonRoles.h"
#include "abacus/steps/AbacusAnimationHelper.h"
#include "app/camera/SceneCamera.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/platform/Edition.h"
#include "foundation/log/DebugEx.h"

namespace AR {

namespace {

constexpr float PauseSeconds = 1;
constexpr float ResetDelay = 0.1f;
const AbacusAnimator::Steps ResetList{{.rightHand = true, .reset = true}};

AbacusResult StepsAdding(int left, int number)
{
    return AbacusAnimationHelper::GetSteps(left, number, number < 0 ? GameType::Minus : GameType::Plus);
}

ILessonDemonstration* Lesson()
{
    return Edition::Current().switches.IS_SCHOOL_APP ? Singleton<ILessonDemonstration>::I() : nullptr;
}

bool IsLessonRoom()
{
    const auto* room = Singleton<ILessonRoom>::I();
    return room && room->IsLessonRoom();
}

void FlyCamera(SceneCameraPlace place, CameraSpeed speed, const Action& arrived)
{
    // Without a camera the arrival is reported at once, so the demonstration still starts.
    if (SceneCamera::Instance)
        SceneCamera::Instance->SetCameraPlace(place, arrived, speed);
    else
        arrived();
}

/// Two hands move together only in a two-hand step, and never cross.
bool MustWait(const Hand& hand, const HandAction& action)
{
    const Hand& other = *hand.Another();
    if (hand.animate || !other.animate)
        return hand.animate;
    if (!other.handAction->abacusStep.useTwoHands)
        return true;
    // The right hand must stay on a lower column than the left. With the left on column 2, the
    // right may start on 1 but waits for 2 or 3.
    return action.isRight ? action.column >= other.Column() : other.Column() >= action.column;
}

} // namespace

void AbacusAnimator::OnCreate()
{
    ILessonDemonstration::ChangedLesson.Subscribe(this, &AbacusAnimator::CleanAbacusElements);
}

void AbacusAnimator::OnStart()
{
    hands->Disable();
    hands->ToRelativeParentPosition({0, 0, 1}); // Back from the abacus, so that they glide in.
    SetHandsActive(false);
}

void AbacusAnimator::OnDestroy()
{
    // The scale outlives this component, and would otherwise stay changed when a demonstration is
    // cut off.
    Time::SetScale(1);
}

void AbacusAnimator::Init(int leftNumber, const AbacusResult& result, bool finish, bool nullify, bool resetAbacus)
{
    _needFinish = finish;
    active = true;
    stepsCache.clear();
    if (resetAbacus) {
        stepsCache.push_back(AbacusAnimationHelper::ListToResult(0, {{0, leftNumber}}));
        ProcessHands(stepsCache.back());
    }
    stepsCache.push_back(result.abacusSteps);
    // Empty lists go, because ProcessSteps takes one as a sign to pause.
    std::erase(stepsCache, Steps());
    hands->Reset({this, &AbacusAnimator::ProcessSteps});
    PrepareAbacus(leftNumber, nullify, resetAbacus);

    const Action arrived(this, &AbacusAnimator::DoAnimation);
    if (Edition::Current().switches.IS_SCHOOL_APP && IsLessonRoom())
        FlyCamera(SceneCameraPlace::ExampleCameraPlace, CameraSpeed::Fast, arrived);
    else
        FlyCamera(SceneCameraPlace::GameActionCloseView, CameraSpeed::Normal, arrived);
}

void AbacusAnimator::PrepareAbacus(int leftNumber, bool nullify, bool resetAbacus)
{
    const bool setFirst = Lesson() && Lesson()->SetsFirstNumber();
    if (Edition::Current().switches.IS_SCHOOL_APP && nullify) {
        if (setFirst) {
            stepsCache.push_front(ResetList);
        } else {
            DebugEx::Log("HI");
            if (!stepsCache.empty())
                stepsCache.pop_back();
            // Takes the place of the list just removed: from a first number and an operation, the
            // hands set the number and then clear it.
            stepsCache.push_back(ResetList);
        }
        currentNumber = 0;
    } else if (setFirst) {
        DebugEx::Log("setFirst");
        abacusController->AnimateNumber(leftNumber);
        // A first number of 0, or one already on the abacus, has no list; the operation's must stay.
        if (resetAbacus && leftNumber != 0)
            stepsCache.pop_front();
        currentNumber = leftNumber;
    } else if (resetAbacus && std::exchange(currentNumber, 0) != 0) {
        // A number is still on the abacus, so it is cleared before the list that sets leftNumber.
        // The exchange has already put the count at 0, from which that list starts.
        stepsCache.push_front(ResetList);
    }
}

void AbacusAnimator::Add(int number, int currentNum)
{
    // A currentNum of 0 or less means going on from the present value: Add(3, 5) starts at 5,
    // Add(3, 0) wherever the last sum ended.
    if (currentNum > 0)
        currentNumber = currentNum;
    Init(currentNumber, StepsAdding(currentNumber, number), false, false, false);
}

void AbacusAnimator::AddNumbers(const std::vector<int>& nums, bool setFirst, bool nullify)
{
    if (setFirst)
        currentNumber = abacusController->currentNumber;
    int left = currentNumber;
    // Each list starts from the sum so far: from 2, the numbers 3 and -1 give the steps for 2 + 3
    // and then 5 - 1. The member currentNumber moves only as steps are played.
    for (const int number : nums) {
        stepsCache.push_back(StepsAdding(left, number).abacusSteps);
        left += number;
    }
    if (nullify)
        stepsCache.push_back(ResetList);
    hands->Reset({this, &AbacusAnimator::ProcessSteps});
    active = true;
    FlyCamera(SceneCameraPlace::ExampleCameraPlace, CameraSpeed::Normal, {this, &AbacusAnimator::DoAnimation});
    StartRoutine(FinishingWhenIdle());
}

Routine AbacusAnimator::FinishingWhenIdle()
{
    // The queue is empty as soon as the last step is given out, so the hands need a wait of their
    // own.
    co_await Until([&] { return stepsCache.empty(); });
    co_await While([&] { return hands->IsMoving(); });
    FinishIt(timeShowAbacusResult / 1.5f, ResetDelay);
}

void AbacusAnimator::ProcessHands(Steps& steps)
{
    for (size_t k = 0; k < steps.size(); ++k) {
        // Hands alternate, beginning with the left; a last step of at most 9 either way goes to
        // the right hand whatever its index.
        steps[k].rightHand = k % 2 == 1;
        steps[k].useTwoHands = true;
    }
    if (!steps.empty() && std::abs(steps.back().number) <= 9)
        steps.back().rightHand = true;
}

void AbacusAnimator::DoAnimation()
{
    StartRoutine(Playing());
}

Routine AbacusAnimator::Playing()
{
    SetHandsActive(true);
    hands->Activate();
    co_await Seconds(PauseSeconds);
    Time::SetScale(animationTimeScale);
    ProcessSteps(0, false);
}

void AbacusAnimator::ProcessSteps(float delay, bool isProcess)
{
    // Only the first pass uses the caller's arguments. After it isProcess is true, which tells
    // OnQueueEmpty that a step has just been started.
    for (; active; isProcess = true, delay = 0) {
        if (stepsCache.empty()) {
            OnQueueEmpty(isProcess);
            return;
        }
        // A list whose steps are used up makes a pause of PauseSeconds before the next one. While
        // active is false, other calls to ProcessSteps do nothing.
        if (stepsCache.front().empty()) {
            stepsCache.pop_front();
            active = false;
            const auto resume = [this] {
                active = true;
                ProcessSteps(0, false);
            };
            Invoke(resume, PauseSeconds);
        } else if (!StartNextStep(delay)) {
            return;
        }
    }
}

bool AbacusAnimator::StartNextStep(float delay)
{
    Steps& steps = stepsCache.front();
    const AbacusStep step = steps.front();
    Hand* hand = step.rightHand ? hands->rightHand : hands->leftHand;
    const HandAction action = AbacusAnimationHelper::GetHandAction(currentNumber, step);
    // Nothing has been changed yet, so a refused step stays at the front and is tried again on the
    // next call.
    if (MustWait(*hand, action))
        return false;

    // A reset removes its whole list and so leaves no empty one behind, which would cause a pause.
    if (step.reset)
        stepsCache.pop_front();
    else
        steps.erase(steps.begin());
    stepProcessing(step.number);
    currentNumber += step.number;
    abacusController->SetNumber(currentNumber);
    hand->ToActionMove(action, delay, true);
    return true;
}

void AbacusAnimator::OnQueueEmpty(bool isProcess)
{
    // If this call has just started a step, its hand is still busy and is not sent back yet.
    if (!isProcess)
        hands->ToStart();
    if (_needFinish)
        FinishIt(timeShowAbacusResult, ResetDelay);
    if (ILessonDemonstration* lesson = Lesson(); lesson && lesson->Nullifies() && !lesson->SetsFirstNumber()) {
        lesson->StopNullifying();
        Init(0, StepsAdding(0, 0), true, false, true);
    }
}

void AbacusAnimator::FinishIt(float showDelay, float resetDelay)
{
    StartRoutine(Finishing(showDelay, resetDelay));
}

Routine AbacusAnimator::Finishing(float showDelay, float resetDelay)
{
    if (!IsLessonRoom())
        abacusController->PaintNumber(false);
    Time::SetScale(1);
    co_await Seconds(showDelay);
    stepsProcessingEnd();
    // Listeners serve for one demonstration and must subscribe again for the next.
    stepsProcessingEnd.Clear();
    co_await Seconds(resetDelay);
    // Comes last because it stops all routines, this one included.
    PutAway();
}

void AbacusAnimator::Stop()
{
    stepsCache.clear(); // Or the next AddNumbers would begin with the rest of this demonstration.
    PutAway();
}

void AbacusAnimator::PutAway()
{
    Time::SetScale(1);
    // Ends a pending Playing or Finishing too, so a demonstration that is stopped early does not
    // report later.
    StopAllRoutines();
    hands->ToStart();
    SetHandsActive(false);
    abacusController->ResetAbacus();
    currentNumber = 0;
}

void AbacusAnimator::CleanAbacusElements()
{
    // Stops first and then drops the listeners, so those of the former lesson hear nothing of the
    // next.
    Stop();
    stepProcessing.Clear();
    stepsProcessingEnd.Clear();
}

void AbacusAnimator::SetHandsActive(bool flag)
{
    for (const SceneObject& object : hideObjects)
        object.SetActive(flag);
}

} // namespace AR
