/*
 * Tweens the bar's y into or out of view; without m_CanDisappear, showing is refused like hiding
 * and only logged.
 */
#include "ui/kit/bar/ActionBar.h"

#include "engine/tween/Tween.h"
#include "foundation/log/DebugEx.h"

void Components::ActionBar::ActionBar::SlideTo(double y)
{
    if (m_CanDisappear) {
        Tween::Property(GetRectTransform(), "y", y, m_HideAnimationTime);
        return;
    }
    DebugEx::Log(QString("ActionBar невозможно скрыть! Свойство CanDisappear = false; %1 (%2)")
                     .arg(Object().Name(), metaObject()->className()));
}
