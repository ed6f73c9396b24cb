/*
 * Counts down to the presenter's next fidget, and plays joy or regret on request with body and
 * face together. Each body gesture goes through ChangeAnim(), which stops the countdown and sets a
 * numbered parameter. RestartTimer() then resets the parameter, waits for the gesture to end and
 * starts the countdown again, unless the player has an action in progress.
 */
#include "lessons/presenter/ControlAnim.h"

#include "app/roles/LessonRoles.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"

namespace {

/// How long a parameter keeps its value.
constexpr float HoldSeconds = 1;
constexpr int FaceCount = 2;

} // namespace

void ControlAnim::OnStart()
{
    timer = Random::Range(minTime, maxTime);
}

void ControlAnim::OnFrame()
{
    if (!_goTimer)
        return;
    timer -= Time::Delta();
    if (timer <= 0)
        ChangeAnim(idleName, idleCount);
}

void ControlAnim::ChangeAnim(const QString& name, int animCount)
{
    _goTimer = false;
    do {
        // The upper bound is exclusive: with 10 gestures the result is 1 to 10, and 0 is left for
        // "nothing selected". A single gesture may repeat, since the loop could not end otherwise.
        _triggerIndex = Random::Range(1, animCount + 1);
    } while (_triggerIndex == _lastTriggerIndex && animCount > 1);
    _lastTriggerIndex = _triggerIndex;
    animator->SetInteger(name, _triggerIndex);
    StartRoutine(RestartTimer(name));
}

Routine ControlAnim::RestartTimer(QString name)
{
    if (!name.isEmpty()) {
        co_await Seconds(HoldSeconds);
        animator->SetInteger(name, 0);
    }
    // This outlasts the cross-fade of PresenterAnimator, so the length read next is that of the
    // clip the body is then playing.
    co_await Seconds(_animTransition);
    _animDuration = animator->BodyStateLength();
    co_await Seconds(_animDuration);

    timer = Random::Range(minTime, maxTime);
    if (const auto* player = Singleton<ILessonPlayer>::I(); !player || !player->IsInState())
        _goTimer = true;
}

void ControlAnim::PlayPositiveEmotions(const Action& callback)
{
    StartRoutine(PlayPositiveEmotionsRoutine(callback));
}

void ControlAnim::PlayNegativeEmotions(const Action& action)
{
    StartRoutine(PlayNegativeEmotoinsRoutine(action));
}

Routine ControlAnim::PlayPositiveEmotionsRoutine(Action callback)
{
    return PlayEmotion(posName, posCount, "HappyFace", std::move(callback));
}

Routine ControlAnim::PlayNegativeEmotoinsRoutine(Action action)
{
    return PlayEmotion(negName, negCount, "SadFace", std::move(action));
}

Routine ControlAnim::PlayEmotion(QString name, int animCount, QString face, Action then)
{
    ChangeAnim(name, animCount);
    StartRoutine(PlayFaceEmotoinsRoutine(face));
    // The length is read only after this wait, when the new gesture is under way. For a clip of 4
    // seconds the action runs after 0.5 + 1 = 1.5 seconds.
    co_await Seconds(0.5f);
    co_await Seconds(animator->BodyStateLength() / 4);
    then();
}

Routine ControlAnim::PlayFaceEmotoinsRoutine(QString parameterName)
{
    animator->SetInteger(parameterName, Random::Range(1, FaceCount + 1));
    co_await Seconds(HoldSeconds);
    animator->SetInteger(parameterName, 0);
}
