#pragma once

#include "abacus/model/AbacusRoles.h"
#include "engine/core/Component.h"
#include "engine/widgets/FillBar.h"
#include "engine/widgets/Label.h"

namespace School {

/// The homework clock on the abacus. Its bar is for the current set; its text counts down the whole day's homework.
class TimerView : public Component, public IRoomClock
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(FillBar, timerImage)
    /// Fills while one number is shown.
    SCENE_REF(FillBar, seqTimerImage)
    SCENE_REF(Label, timerText)
    /// One is shown while the clock stands, the other while it runs.
    SCENE_OBJECT(pause)
    SCENE_OBJECT(timer)

public:
    void SetTime(float time, float maxTime) override;
    void Pause(bool flag) override;
    void Hide() override { SetActive(false); }
    void SetSeqTime(float value) override { seqTimerImage->SetFillAmount(value); }
    void SetActiveSeqTimer(bool toggle) override { seqTimerImage->SetActive(toggle); }

protected:
    void OnStart() override;

private:
    /// The timer panel's label.
    QPointer<Label> homeworkTimerText;
};

} // namespace School
