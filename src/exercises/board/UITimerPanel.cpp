/*
 * Refreshes the timer text each frame, but only while the panel is shown and the session uses the
 * old API; otherwise the text stays as Init blanked it.
 */
#include "exercises/board/UITimerPanel.h"

#include "app/session/Session.h"
#include "net/topics/KelintaTexts.h"

void UITimerPanel::Init(bool isShown)
{
    show = isShown;
    background->SetColor(Theme::faded(Qt::black, show ? 0.5f : 0));
    timerLabel->SetText({});
}

void UITimerPanel::OnFrame()
{
    if (show && Session::IsOldApi())
        timerLabel->SetText(KelintaUtility::TimeFormatter(Session::I()->AutoHWTimer));
}
