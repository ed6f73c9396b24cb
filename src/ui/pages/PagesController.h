#pragma once

#include "ui/pages/UIPage.h"

/// Shows exactly one of the pages below its object, and drives the shared buttons.
/// A screen's manager derives from it and from `Singleton` of itself.
class PagesController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIPage, startPage)
    SCENE_OBJECT(nextButton)
    SCENE_OBJECT(previousButton)
    SCENE_OBJECT(refreshButton)

public:
    /// Collects the pages; those added later are not seen.
    void Init();

    /// A null page changes nothing.
    Q_INVOKABLE virtual void ShowPage(UIPage* page);
    template <class TPage>
    void ShowPage()
    {
        ShowPage(GetPage<TPage>());
    }
    Q_INVOKABLE virtual void ShowStartPage() { ShowPage(startPage); }
    virtual void UpdateView();

    UIPage* GetCurrentPage() const { return _currentPage; }

    template <class TPage>
    TPage* GetPage() const
    {
        for (UIPage* page : _pages) {
            if (auto* match = dynamic_cast<TPage*>(page))
                return match;
        }
        return nullptr;
    }

    template <class TPage>
    bool CheckActive() const
    {
        const UIPage* page = GetPage<TPage>();
        return page && page->IsActive();
    }

    Q_INVOKABLE void PreviousPage();
    Q_INVOKABLE void NextPage();
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void StopLoading();
    void HideButtons();

protected:
    void OnCreate() override { Init(); }
    void HideAll();

    QPointer<UIPage> _currentPage;

private:
    std::vector<QPointer<UIPage>> _pages;
};
