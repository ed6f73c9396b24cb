#pragma once

#include "ui/kit/drawer/NavigationDrawer.h"

namespace Components::Pages {

/// A page that knows the drawer it lies in, can appear with a little growth, and hands its drags on to its ancestors.
class PageBase : public Components::InteractiveObject, public IDragHandler
{
    Q_OBJECT
    QML_ELEMENT

public:
    bool Enabled() const { return Active(); }
    /// Shows the page on top of its siblings, or hides it.
    Q_INVOKABLE void SetPageEnabled(bool shown);

    /// Grows from the page's present scale to 1. It counts as running until the screen calls OnAnimationComplete.
    void AnimateAppear(const Action& onComplete);
    Q_INVOKABLE void AnimateAppear() { AnimateAppear(nullptr); }
    Q_INVOKABLE void OnAnimationComplete();
    Q_INVOKABLE void ShowWithoutAnimation();

    virtual void OnAfterAppeared() {}
    virtual void OnAdded() {}
    virtual void OnRemoved() {}

    void OnDrag(const PointerEvent& eventData) override;
    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;

    /// For screens that ask before going back.
    bool RequireConfirmationOnBack = false;

protected:
    void OnCreate() override;

    Drawer::NavigationDrawer* NavigationDrawer() const { return _drawer; }

    bool p_IsAnimating = false;

private:
    Routine Appear(float startScale, float endScale, float time, float delay);

    Action m_OnAnimactionComplete;
    QPointer<Drawer::NavigationDrawer> _drawer;
};

} // namespace Components::Pages

using Components::Pages::PageBase;
