#pragma once

#include "lessons/presenter/PresenterAnimator.h"

/// Picks the presenter's gestures: a fidget now and then, and joy or regret when asked.
class ControlAnim : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PresenterAnimator, animator)
    /// Seconds between fidgets.
    SCENE_VALUE(float, minTime, 4)
    SCENE_VALUE(float, maxTime, 10)
    /// How many gestures each parameter selects from; at least 2.
    SCENE_VALUE(int, idleCount, 10)
    SCENE_VALUE(int, posCount, 10)
    SCENE_VALUE(int, negCount, 10)
    SCENE_VALUE(QString, idleName, "IDLE")
    SCENE_VALUE(QString, posName, "POS")
    SCENE_VALUE(QString, negName, "NEG")

public:
    /// Never the same number twice in a row.
    void ChangeAnim(const QString& name, int animCount);
    // The action runs while the gesture is still under way.
    void PlayPositiveEmotions(const Action& callback = {});
    void PlayNegativeEmotions(const Action& action = {});

    /// The timer to the next fidget runs.
    bool _goTimer = true;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Routine RestartTimer(QString name);
    Routine PlayPositiveEmotionsRoutine(Action callback);
    Routine PlayNegativeEmotoinsRoutine(Action action);
    Routine PlayFaceEmotoinsRoutine(QString parameterName);
    Routine PlayEmotion(QString name, int animCount, QString face, Action then);

    int _triggerIndex = 0;
    int _lastTriggerIndex = -1;
    float _animTransition = 0.26f;
    float _animDuration = 0;
    float timer = 0;
};
