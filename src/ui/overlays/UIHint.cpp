#include "ui/overlays/UIHint.h"

#include "app/session/Session.h"

namespace {

constexpr float OpeningSeconds = 2;
constexpr float ForcedSeconds = 3;

} // namespace

void UIHint::OnEnable()
{
    if (needShow)
        ShowHint(OpeningSeconds);
    if (showOnce)
        needShow = false;
}

void UIHint::ShowHint(float delay)
{
    // A hidden hint has no timer that would take its bubble down again.
    if (!Object().IsActiveInHierarchy())
        return;
    hint.SetActive(Session::ShowHints);
    _hiding.Stop();
    _hiding = StartRoutine(HideAfter(delay));
}

void UIHint::ForceShow()
{
    ShowHint(ForcedSeconds);
}

Routine UIHint::HideAfter(float delay)
{
    co_await RealSeconds(delay);
    hint.SetActive(false);
}
