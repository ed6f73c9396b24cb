/*
 * Ties the page switching of its base class to the wizard's own state. Opening the start page
 * initialises `WiFiSetup`, lets the base class choose the page, and only then activates the
 * wizard. Leaving a refresh page takes down the loading popup before the next page is shown.
 */
#pragma once

#include "engine/core/Singleton.h"
#include "setup/wizard/LoadingPopup.h"
#include "ui/pages/PagesController.h"

class Button;

namespace EKelintaWiFi::UI {

/// Switches between the wizard's pages.
class SetupPages : public PagesController, public Singleton<SetupPages>, public ILoadingPages
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/widgets/Button.h")
    SCENE_REF(EKelintaWiFi::UI::LoadingPopup, loadingPopup)
    SCENE_REF(Button, closeBtn)

public:
    using PagesController::ShowPage;
    void ShowPage(UIPage* page) override;
    void ShowStartPage() override;
    void UpdateView() override;
    Q_INVOKABLE void OnNextButton();

    void SetLoading(bool flag, const QString& text, bool isButton) override;
    bool IsCurrentPage(const UIPage* page) const override { return page == _currentPage; }

protected:
    void OnCreate() override;
};

} // namespace EKelintaWiFi::UI
