#pragma once

#include <deque>

#include "abacus/hands/Hands.h"

namespace AR {

/// Demonstrates operations: it queues their steps, brings the camera to the abacus and deals the steps to the hands.
class AbacusAnimator : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AbacusController, abacusController)
    SCENE_REF(AR::Hands, hands)
    /// Shown only during a demonstration.
    SCENE_OBJECTS(hideObjects)
    /// Seconds for which the painted result stays before the end is reported.
    SCENE_VALUE(float, timeShowAbacusResult, 2)
    /// The game's time scale while the hands play.
    SCENE_VALUE(float, animationTimeScale, 1)

public:
    using Steps = std::vector<AbacusStep>;

    using Component::Component;

    /// With `resetAbacus` the hands first set `leftNumber`; with `finish` the result is shown, reported and cleared.
    void Init(int leftNumber, const AbacusResult& result, bool finish, bool nullify, bool resetAbacus);
    /// Goes on from `currentNum`, or from the number reached so far unless that is above 0.
    void Add(int number, int currentNum);
    void AddNumbers(const std::vector<int>& nums, bool setFirst, bool nullify);
    void Stop();
    /// Stops, and forgets who was listening.
    void CleanAbacusElements();

    void DoAnimation();
    /// Hands out as many steps as can start now.
    void ProcessSteps(float delay, bool isProcess);
    /// Deals the steps that set a number to the hands in turn, the units to the right one.
    static void ProcessHands(Steps& steps);
    void FinishIt(float showDelay, float resetDelay);
    void SetHandsActive(bool flag);
    void Test() { stepsCache.clear(); }

    /// What the hands have put on the abacus so far.
    int currentNumber = 0;
    /// A hand has taken a step of this number.
    Event<int> stepProcessing;
    /// Raised once, and then emptied, when a finished demonstration has been shown.
    Event<> stepsProcessingEnd;
    /// One list for each operation still to come.
    std::deque<Steps> stepsCache;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void PrepareAbacus(int leftNumber, bool nullify, bool resetAbacus);
    bool StartNextStep(float delay);
    void OnQueueEmpty(bool isProcess);
    void PutAway();
    Routine Playing();
    Routine Finishing(float showDelay, float resetDelay);
    Routine FinishingWhenIdle();

    bool active = false;
    bool _needFinish = false;
};

} // namespace AR
