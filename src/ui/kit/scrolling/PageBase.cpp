/*
 * Shows, hides and grows a page, and passes its drags to its ancestors. AnimateAppear activates
 * the page and starts Appear, which changes nothing but the scale. The running flag and the stored
 * callback stay set until OnAnimationComplete is called, and until then further calls of
 * AnimateAppear are ignored.
 */
#include "ui/kit/scrolling/PageBase.h"

void PageBase::OnCreate()
{
    ParentChanged.Subscribe(this, [this](InteractiveObject*, const SceneObject& parent) {
        _drawer = parent.GetComponentInParent<Drawer::NavigationDrawer>();
    });
}

void PageBase::SetPageEnabled(bool shown)
{
    SetActive(shown);
    if (!shown) {
        OnRemoved();
        return;
    }
    Object().SetSiblingIndex(Object().Parent().ChildCount());
    if (GetRectTransform())
        OnAdded();
}

void PageBase::AnimateAppear(const Action& onComplete)
{
    if (p_IsAnimating)
        return;
    SetPageEnabled(true);
    p_IsAnimating = true;
    m_OnAnimactionComplete = onComplete;
    StartRoutine(Appear(0.95f, 1, 0.25f, 0));
}

void PageBase::OnAnimationComplete()
{
    // Flag and callback are both cleared before the call, so a callback that starts AnimateAppear
    // again is not refused and keeps its new callback.
    p_IsAnimating = false;
    std::exchange(m_OnAnimactionComplete, nullptr)();
    OnAfterAppeared();
}

void PageBase::ShowWithoutAnimation()
{
    SetPageEnabled(true);
    Object().SetLocalPosition({});
    OnAfterAppeared();
}

Routine PageBase::Appear(float startScale, float endScale, float time, float delay)
{
    constexpr float stepTime = 0.016f;
    // `startScale` only sets the pace: 0.05 / (0.25 / 0.016) gives 0.0032 a step. A page already
    // at full scale skips the loop.
    const float step = (endScale - startScale) / (time / stepTime);
    co_await Seconds(delay);
    float scale = std::min(Object().LocalScale().x(), endScale);
    Object().SetLocalScale({scale, scale, 1});
    while (scale < endScale) {
        co_await Seconds(stepTime);
        scale = std::clamp(scale + step, 0.0f, 1.0f);
        Object().SetLocalScale({scale, scale, 1});
    }
}

void PageBase::OnDrag(const PointerEvent& eventData)
{
    ForwardToParents(&IDragHandler::OnDrag, eventData);
}

void PageBase::OnBeginDrag(const PointerEvent& eventData)
{
    ForwardToParents(&IDragHandler::OnBeginDrag, eventData);
}

void PageBase::OnEndDrag(const PointerEvent& eventData)
{
    ForwardToParents(&IDragHandler::OnEndDrag, eventData);
}
