#pragma once

#include "engine/core/Component.h"
#include "exercises/rounds/ActiveCallbacks.h"
#include "exercises/rounds/RoundContracts.h"

/// A host that can offer another try after a wrong answer, and blinks a sign during that try.
class Replay : public Component, public IReusable, public ICallback
{
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_OBJECT(anotherTryPanel)
    SCENE_OBJECT(repeatText)

public:
    /// Another try is still on offer.
    virtual bool IsReplay() const = 0;
    Q_INVOKABLE virtual void OnAcceptReplay() { DeactivateReplay(); }
    Q_INVOKABLE virtual void OnDenyReplay() { DeactivateReplay(); }
    virtual void DeactivateReplay() = 0;

    void BlinkR() const { repeatText.SetActive(!repeatText.IsActive()); }
    void StartBlinking()
    {
        _blinking.Stop();
        _blinking = InvokeRepeating([this] { BlinkR(); }, 1, 1);
    }
    /// Also hides the sign.
    void StopBlinking() const
    {
        _blinking.Stop();
        repeatText.SetActive(false);
    }

    ActiveCallbacks activeCallbacks;

private:
    RoutineHandle _blinking;
};
