/*
 * Turns requests for a reaction into queue entries and plays them one at a time in a routine.
 * Entry fills in the clip variant, its length and the callbacks; React queues the entry or, with
 * animations off, only schedules its report. ShowAnimationQueue starts the clip, waits for its
 * length or a skip, reports and resets the figure. The reset raises a flag, on which OnFrame
 * glides him back to the pose saved in OnStart.
 */
#include "abacus/character/KelintaAnimator.h"

#include "abacus/character/ISkipButton.h"
#include "abacus/character/StaffController.h"
#include "app/roles/GameRoles.h"
#include "app/session/Session.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/world/Animator.h"
#include "foundation/log/DebugEx.h"

#include <QtMath>

namespace {

constexpr float ShortestWait = 0.2f;
constexpr float WaitWithoutAnimation = 1;
constexpr float BlendSeconds = 0.2f;
constexpr float GlideRate = 2;
constexpr float HomeDistance = 0.1f;
constexpr float HomeDegrees = 5;

void ToggleSkipButton(bool isOn)
{
    if (auto* button = Singleton<ISkipButton>::I())
        button->Toggle(isOn);
}

float ClipLength(const QString& clip)
{
    const Session* session = Session::I();
    // A clip without a recorded length gives 0, which ShowAnimationQueue replaces with
    // ShortestWait.
    return session && session->AnimationLengths.contains(clip) ? session->AnimationLengths.at(clip) : 0;
}

void Report(const AnimationContainer& ac)
{
    ac.callback(true);
    ac.callbackAction();
}

} // namespace

void KelintaAnimator::Hello(ICallback* callback)
{
    AddAnimation(Entry(Reaction::Wave, 0, callback, {}));
}

void KelintaAnimator::Happy(ICallback* callback, const Action& callbackAction)
{
    AnimationContainer ac = Entry(Reaction::Happy, 3, callback, callbackAction);
    // Only variant 0 shows the staff, held by the middle grip; the other variants hide it.
    ac.showStaff = ac.paramIdValue == 0;
    ac.gripType = ac.showStaff ? Grip::Middle : Grip::Top;
    React(ac);
}

void KelintaAnimator::Angry(ICallback* callback, const Action& callbackAction)
{
    AnimationContainer ac = Entry(Reaction::Angry, 4, callback, callbackAction);
    ac.showStaff = ac.paramIdValue == 0 || ac.paramIdValue == 3;
    React(ac);
}

void KelintaAnimator::Dance(float delay, ICallback* callback, const Action& callbackAction)
{
    AnimationContainer ac = Entry(Reaction::Dance, 3, callback, callbackAction);
    ac.showStaff = false;
    // Overrides the clip length that Entry looked up.
    ac.fixedDelay = delay;
    React(ac);
}

void KelintaAnimator::EatSushi(ICallback* callback)
{
    React(Entry(Reaction::EatSushi, 0, callback, {}));
}

AnimationContainer KelintaAnimator::Entry(Reaction reaction, int variants, ICallback* callback,
                                          const Action& callbackAction) const
{
    AnimationContainer ac;
    ac.triggerId = reaction;
    // With no variants the id stays unset and the clip name is bare, as in "Wave"; Happy with
    // variant 2 becomes "Happy2".
    if (variants > 0)
        ac.paramIdValue = useDefaultAnimations ? 0 : Random::Range(0, variants);
    // Has to follow the choice of variant, since the name looked up contains it.
    ac.fixedDelay = ClipLength(ac.ClipName());
    ac.showStaff = true;
    ac.callback = ICallback::Later(callback, CallbackAction::Animation);
    ac.callbackAction = callbackAction;
    return ac;
}

void KelintaAnimator::React(const AnimationContainer& ac)
{
    if (Session::ShowAnimation())
        AddAnimation(ac);
    else if (Session* session = Session::I())
        session->Invoke([ac] { Report(ac); }, WaitWithoutAnimation);
}

void KelintaAnimator::AddAnimation(const AnimationContainer& ac)
{
    DebugEx::Log("Play animation " + ac.ClipName());
    // One routine drains the queue. An entry added while it runs is picked up by its loop, so a
    // second routine is never started beside it.
    animationQueue.push_back(ac);
    // Not on this component: a hidden grandpa must still report.
    if (!animationWaitCrt.IsRunning())
        animationWaitCrt = PersistentHost()->StartRoutine(ShowAnimationQueue());
}

Routine KelintaAnimator::ShowAnimationQueue()
{
    while (!animationQueue.empty()) {
        // Copied and popped before it plays, because the callbacks in Report may push new entries
        // onto the deque.
        const AnimationContainer ac = animationQueue.front();
        animationQueue.pop_front();
        Begin(ac);

        // The loop below runs at least once. With no length and frames of 0.06 s, 0.2 falls below
        // zero on the fourth pass.
        float waitTime = ac.fixedDelay > 0 ? ac.fixedDelay : ShortestWait;
        do {
            waitTime -= Time::Delta();
            co_await EndOfFrame();
        } while (waitTime > 0 && !skipCurrentAnimation);

        Report(ac);
        ResetAnimation();
        // Needed besides ResetAnimation, which returns before it reaches the button when there is
        // no animator.
        ToggleSkipButton(false);
        co_await NextFrame();
    }
    ResetCharacter();
}

void KelintaAnimator::Begin(const AnimationContainer& ac)
{
    // Cleared for each entry, so that a skip asked for while nothing played does not cut this one
    // short.
    skipCurrentAnimation = false;
    ToggleSkipButton(true);
    if (staff) {
        staff->SetVisibility(ac.showStaff);
        // Grip::Unchanged matches neither branch and leaves the staff in the grip it has.
        if (ac.gripType == Grip::Middle)
            staff->GripMiddle();
        else if (ac.gripType == Grip::Top)
            staff->GripTop();
    }
    if (animator)
        animator->CrossFade(ac.ClipName(), BlendSeconds);
}

void KelintaAnimator::ResetQueue()
{
    animationWaitCrt.Stop();
    ResetAnimation();
}

void KelintaAnimator::ResetAnimation()
{
    if (auto* audio = Singleton<IDictation>::I())
        audio->StopDictation();
    if (!animator)
        return;
    animator->Rebind(BlendSeconds);
    ResetCharacter();
}

void KelintaAnimator::ResetCharacter()
{
    if (staff) {
        staff->SetVisibility(true);
        staff->GripTop();
    }
    resetPosition = true;
    ToggleSkipButton(false);
    SwallowSushi();
    // Also gives the table its chopsticks back when a meal was broken off.
    PutDownSticks();
}

void KelintaAnimator::OnCreate()
{
    animator = Object().GetComponent<Animator>();
    if (animator)
        connect(animator, &Animator::keyFrame, this, &KelintaAnimator::OnKeyFrame);
    sticks.SetActive(false);
    roll.SetActive(false);
    useDefaultAnimations = Session::I() && Session::I()->useDefaultAnimations;
}

void KelintaAnimator::OnStart()
{
    defaultPos = Object().LocalPosition();
    defaultRotation = Object().LocalRotation();
}

void KelintaAnimator::OnFrame()
{
    if (!resetPosition)
        return;
    // Capped at 1 so that a long frame cannot overshoot. A frame of 0.05 s covers a tenth of the
    // remaining way.
    const float share = std::min(GlideRate * Time::Delta(), 1.0f);
    const QVector3D position = Tween::Mix(Object().LocalPosition(), defaultPos, share);
    const QQuaternion rotation = Tween::Mix(Object().LocalRotation(), defaultRotation, share);
    // He keeps gliding while either the distance or the angle is too large. The dot product of two
    // unit quaternions is the cosine of half the angle between them, so 5 degrees is tested
    // against cos 2.5°, about 0.999. The absolute value is taken because a quaternion and its
    // negative are the same rotation.
    resetPosition =
        position.distanceToPoint(defaultPos) >= HomeDistance ||
        std::abs(QQuaternion::dotProduct(rotation, defaultRotation)) <= std::cos(qDegreesToRadians(HomeDegrees / 2));
    // Once close enough, he is set exactly on the saved pose, so no remainder builds up over many
    // reactions.
    Object().SetLocalPosition(resetPosition ? position : defaultPos);
    Object().SetLocalRotation(resetPosition ? rotation : defaultRotation);
}
