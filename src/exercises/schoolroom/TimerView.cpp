/*
 * Draws the homework clock from the elapsed time, and copies its text to the timer panel when
 * OnStart has found one.
 */
#include "exercises/schoolroom/TimerView.h"

#include "app/roles/IPanelSwitcher.h"
#include "exercises/board/UITimerPanel.h"
#include "net/api/HomeworkApi.h"
#include "net/topics/KelintaTexts.h"

namespace School {

void TimerView::OnStart()
{
    if (const auto* panel = IPanelSwitcher::Find<UITimerPanel>(PanelId::Timer))
        homeworkTimerText = panel->timerLabel;
}

// At 30 of 120 seconds the bar stands at 90 / 120 = 0.75. Overtime counts as 0 left, and a zero
// maximum empties the bar instead of dividing by it.
void TimerView::SetTime(float time, float maxTime)
{
    const float left = std::max(maxTime - time, 0.0f);
    timerImage->SetFillAmount(maxTime > 0 ? left / maxTime : 0);

    const QString text = KelintaUtility::FormatTime(float(HomeworkApi::AllHomeworkPlaytime) + left);
    timerText->SetText(text);
    if (homeworkTimerText)
        homeworkTimerText->SetText(text);
}

void TimerView::Pause(bool flag)
{
    pause.SetActive(flag);
    timer.SetActive(!flag);
}

} // namespace School
