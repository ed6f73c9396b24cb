#pragma once

#include "ui/kit/core/ComponentBehaviour.h"
#include "ui/kit/pointer/PointerEvent.h"

namespace Components {

/// The base of controls that react to the pointer. It hands each event on to all its ancestors, and as those do the
/// same, an ancestor may hear of one event several times.
class InteractiveObject : public Components::ComponentBehaviour,
                          public IPointerClickHandler,
                          public IPointerPressHandler,
                          public IPointerEnterHandler,
                          public IPointerExitHandler
{
    Q_OBJECT
    QML_ELEMENT

public:
    using PointerHandlers = Event<InteractiveObject*, const PointerEvent&>;

    bool Active() const { return Object().IsActiveInHierarchy(); }

    void OnPointerClick(const PointerEvent& eventData) override;
    /// Comes once in a series of quick clicks, with the second.
    virtual void OnPointerDoubleClick(const PointerEvent& /*eventData*/) {}
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void OnPointerEnter(const PointerEvent& eventData) override;
    void OnPointerExit(const PointerEvent& eventData) override;

    PointerHandlers Click;
    PointerHandlers PointerDown;
    PointerHandlers PointerUp;
    PointerHandlers PointerEnter;
    PointerHandlers PointerExit;
    /// Also raised in the first frame.
    Event<InteractiveObject*, const SceneObject&> ParentChanged;

Q_SIGNALS:
    void clicked();

protected:
    void OnFrame() override;

    template <class T>
    void ForwardToParents(void (T::*action)(const PointerEvent&), const PointerEvent& eventData) const
    {
        for (SceneObject ancestor = Object().Parent(); ancestor; ancestor = ancestor.Parent()) {
            for (T* handler : ancestor.GetComponents<T>())
                (handler->*action)(eventData);
        }
    }

    bool m_IsPressed = false;

private:
    static constexpr float m_DoubleClickDelay = 0.35f;

    SceneObject m_Parent;
    double m_LastTapTime = 0;
    int m_TapCount = 0;
};

} // namespace Components

using Components::InteractiveObject;
