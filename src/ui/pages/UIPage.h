#pragma once

#include "engine/core/Component.h"

class UIPage;

/// The setup wizard's pages, which cover a refreshing page with their loading overlay.
class ILoadingPages
{
public:
    virtual ~ILoadingPages() = default;

    virtual void SetLoading(bool isLoading, const QString& text, bool isButton) = 0;
    virtual bool IsCurrentPage(const UIPage* page) const = 0;
};

/// One panel of a sequence. There is no history: previous and next are whatever the page answers.
class UIPage : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIPage, previousPage)
    SCENE_REF(UIPage, nextPage)
    /// Offers the refresh button.
    SCENE_VALUE(bool, isRefresh, false)
    /// Shows the next button even without a next page.
    SCENE_VALUE(bool, forceNextButton, false)
    Q_PROPERTY(bool isButtons MEMBER IsButtons)

public:
    /// Uses the shared previous, next and refresh buttons at all.
    bool IsButtons = true;

    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }
    virtual UIPage* GetPreviousPage() { return previousPage; }
    virtual UIPage* GetNextPage() { return nextPage; }

    /// Called on the page that is being left backwards, before the switch.
    virtual void ToPrevious() { OnBack(); }
    /// Called on the page that has been reached forwards, after the switch.
    virtual void ToNext() {}
    virtual void OnBack() {}

    virtual void Refresh();
    virtual void StopLoading() { LoadingDone(); }
    virtual void LoadingDone();

    /// Makes the page invisible and deaf, or the reverse, without deactivating it.
    void CanvasGroupRefresh(bool isActive);
};
