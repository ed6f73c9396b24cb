/*
 * Hides a page's content and blocks its input while it loads, and brings both back when loading is
 * done.
 */
#include "ui/pages/UIPage.h"

#include "engine/core/Singleton.h"

void UIPage::Refresh()
{
    CanvasGroupRefresh(false);
    if (auto* wizard = Singleton<ILoadingPages>::I())
        wizard->SetLoading(true, "", false);
}

void UIPage::LoadingDone()
{
    // A page that finishes after another became current must not end that one's loading display.
    if (auto* wizard = Singleton<ILoadingPages>::I(); wizard && wizard->IsCurrentPage(this)) {
        wizard->SetLoading(false, "", false);
        CanvasGroupRefresh(true);
    }
}

void UIPage::CanvasGroupRefresh(bool isActive)
{
    Object().SetOpacity(isActive ? 1 : 0);
    Object().SetInteractable(isActive);
}
