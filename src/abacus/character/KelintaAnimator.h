#pragma once

#include "abacus/character/AnimationContainer.h"
#include "engine/core/Singleton.h"

#include <deque>

class Animator;
class ICallback;
class StaffController;

/// Plays the grandpa's reactions one after another. Each ends with exactly one report, on which the game rounds wait:
/// also when it is skipped, when its clip is missing, and when animations are switched off.
class KelintaAnimator : public Component, public Singleton<KelintaAnimator>
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("abacus/character/StaffController.h")
    /// The chopsticks and the roll in his left hand.
    SCENE_OBJECT(sticks)
    SCENE_OBJECT(roll)
    SCENE_REF(StaffController, staff)
    /// The last joint of an arm of three.
    SCENE_OBJECT(leftHand)

public:
    bool PlayingQueue() const { return animationWaitCrt.IsRunning() || !animationQueue.empty(); }

    /// The only reaction that plays even with animations switched off.
    void Hello(ICallback* callback = nullptr);
    void Happy(ICallback* callback, const Action& callbackAction = {});
    void Happy(const Action& callbackAction) { Happy(nullptr, callbackAction); }
    void Angry(ICallback* callback, const Action& callbackAction = {});
    void Angry(const Action& callback) { Angry(nullptr, callback); }
    /// Lasts `delay` seconds, which is the length of the music.
    void Dance(float delay, ICallback* callback, const Action& callbackAction = {});
    void Dance(float exitDelay, const Action& callback) { Dance(exitDelay, nullptr, callback); }
    void EatSushi(ICallback* callback);

    void AddAnimation(const AnimationContainer& ac);
    void SkipAnimation() { skipCurrentAnimation = true; }
    /// Breaks the playing entry off without its report. Waiting entries play once the next reaction is asked for.
    void ResetQueue();
    void ResetAnimation();
    void ResetCharacter();

    // The clips call these by name at their key frames.
    void SetSticksPosition();
    void TakeSticks();
    void SetRollPosition();
    void TakeRoll();
    void SetBowlPosition();
    void ApplySauce() {}
    void SwallowSushi() { roll.SetActive(false); }
    void PutDownSticks();
    void AttachStaff();
    void DetachStaff();
    void HappyTop();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override { animationWaitCrt.Stop(); }

private:
    AnimationContainer Entry(Reaction reaction, int variants, ICallback* callback, const Action& callbackAction) const;
    void React(const AnimationContainer& ac);
    Routine ShowAnimationQueue();
    void Begin(const AnimationContainer& ac);
    void OnKeyFrame(const QString& name);

    QPointer<Animator> animator;
    QVector3D defaultPos;
    QQuaternion defaultRotation;
    QVector3D leftHandIKPosition;
    std::deque<AnimationContainer> animationQueue;
    RoutineHandle animationWaitCrt;
    bool skipCurrentAnimation = false;
    bool resetPosition = false;
    /// The built-in grandpa keeps to the first variant of each reaction.
    bool useDefaultAnimations = false;
};
