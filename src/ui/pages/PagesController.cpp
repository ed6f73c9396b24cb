/*
 * Switches between the pages collected by Init and sets the shared buttons to suit the current
 * one. Previous and next both go through ShowPage, which hides the active pages before it shows
 * the new one and updates the buttons.
 */
#include "ui/pages/PagesController.h"

void PagesController::Init()
{
    const std::vector<UIPage*> pages = Object().GetComponentsInChildren<UIPage>();
    _pages.assign(pages.begin(), pages.end());
}

void PagesController::ShowPage(UIPage* page)
{
    if (!page)
        return;
    HideAll();
    _currentPage = page;
    page->Show();
    UpdateView();
}

void PagesController::UpdateView()
{
    UIPage* page = _currentPage;
    if (!page)
        return;
    previousButton.SetActive(page->IsButtons && page->GetPreviousPage());
    nextButton.SetActive((page->IsButtons && page->GetNextPage()) || page->forceNextButton);
    refreshButton.SetActive(page->IsButtons && page->isRefresh);
}

void PagesController::PreviousPage()
{
    if (!_currentPage)
        return;
    _currentPage->ToPrevious();
    ShowPage(_currentPage->GetPreviousPage());
}

void PagesController::NextPage()
{
    if (!_currentPage)
        return;
    // ShowPage comes first, so ToNext reaches the page just opened, or the old one if there is no
    // next page.
    ShowPage(_currentPage->GetNextPage());
    _currentPage->ToNext();
}

void PagesController::Refresh()
{
    if (_currentPage)
        _currentPage->Refresh();
}

void PagesController::StopLoading()
{
    if (_currentPage)
        _currentPage->StopLoading();
}

void PagesController::HideButtons()
{
    for (const SceneObject& button : {previousButton, nextButton, refreshButton})
        button.SetActive(false);
}

void PagesController::HideAll()
{
    for (UIPage* page : _pages) {
        // A page destroyed since Init leaves a null pointer in the list.
        if (page && page->IsActive())
            page->Hide();
    }
}
