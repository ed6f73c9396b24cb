#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"

/// The buttons that move a lesson by hand, as far as the pupil has already come.
class StatesController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, nextStateBtn)
    SCENE_REF(Button, backStateBtn)
    SCENE_REF(Button, toLastStateBtn)
    SCENE_REF(Button, toFirstStateBtn)

public:
    void Init();
    void UpdateUI() const;

    void MoveNextState() const;
    void MoveBackState() const;
    void MoveToLastState() const { JumpTo(lastCountState); }
    void MoveToFirstState() const { JumpTo(0); }

protected:
    void OnEnable() override { UpdateUI(); }

private:
    void UpdateLastCountState(int currState, int allStates);
    void ResetLastCountState() { lastCountState = 0; }
    void JumpTo(int state) const;

    /// The furthest step reached.
    int lastCountState = 0;
};
