/*
 * Gives each pointer event first to the subscribers of this object and then to the handlers of its
 * ancestors. Clicks are also counted into series, and the parent is compared once a frame to
 * notice a change.
 */
#include "ui/kit/pointer/InteractiveObject.h"

#include "engine/core/Time.h"

void InteractiveObject::OnPointerClick(const PointerEvent& eventData)
{
    Click.Raise(this, eventData);
    Q_EMIT clicked();

    // Each click is measured from the one before: clicks at 1.0, 1.3 and 1.6 seconds count 1, 2
    // and 3, although the last is 0.6 after the first. Only the count of 2 makes a double click.
    const bool extendsSeries = Time::Now() - m_LastTapTime < m_DoubleClickDelay;
    m_LastTapTime = Time::Now();
    m_TapCount = extendsSeries ? m_TapCount + 1 : 1;
    if (m_TapCount == 2)
        OnPointerDoubleClick(eventData);
    ForwardToParents(&IPointerClickHandler::OnPointerClick, eventData);
}

void InteractiveObject::OnPointerDown(const PointerEvent& eventData)
{
    m_IsPressed = true;
    PointerDown.Raise(this, eventData);
    ForwardToParents(&IPointerPressHandler::OnPointerDown, eventData);
}

void InteractiveObject::OnPointerUp(const PointerEvent& eventData)
{
    m_IsPressed = false;
    PointerUp.Raise(this, eventData);
    ForwardToParents(&IPointerPressHandler::OnPointerUp, eventData);
}

void InteractiveObject::OnPointerEnter(const PointerEvent& eventData)
{
    PointerEnter.Raise(this, eventData);
    ForwardToParents(&IPointerEnterHandler::OnPointerEnter, eventData);
}

void InteractiveObject::OnPointerExit(const PointerEvent& eventData)
{
    PointerExit.Raise(this, eventData);
    ForwardToParents(&IPointerExitHandler::OnPointerExit, eventData);
}

void InteractiveObject::OnFrame()
{
    const SceneObject parent = Object().Parent();
    if (std::exchange(m_Parent, parent) != parent)
        ParentChanged.Raise(this, parent);
}
