#include "setup/wizard/SetupPages.h"

#include "app/roles/LessonRoles.h"
#include "engine/platform/Edition.h"
#include "engine/widgets/Button.h"
#include "setup/pages/WiFiSelectPage.h"

namespace EKelintaWiFi::UI {

void SetupPages::OnCreate()
{
    PagesController::OnCreate();
    closeBtn->onClick.Subscribe(&WiFiSetup::HideSetup);
    if (const auto& edition = Edition::Current().switches; edition.IS_SCHOOL_APP || edition.IS_VANDELIX_AR) {
        closeBtn->onClick.Subscribe([] {
            if (auto* lessons = Singleton<ILessonScene>::I())
                lessons->Continue();
        });
    }
}

void SetupPages::ShowPage(UIPage* page)
{
    if (_currentPage && _currentPage->isRefresh)
        SetLoading(false, {}, false);
    PagesController::ShowPage(page);
}

void SetupPages::ShowStartPage()
{
    WiFiSetup::I()->Init();
    // The page of the last opening goes first, so that it does not wake up with the wizard.
    PagesController::ShowStartPage();
    WiFiSetup::I()->abacusSetup.SetActive(true);
}

void SetupPages::UpdateView()
{
    nextButton.Parent().SetActive(true);
    PagesController::UpdateView();
}

void SetupPages::OnNextButton()
{
    // `NextPage` tells only the page that is reached, but the network list has a choice to hand over.
    if (CheckActive<WiFiSelectPage>())
        _currentPage->ToNext();
    NextPage();
}

void SetupPages::SetLoading(bool flag, const QString& text, bool isButton)
{
    loadingPopup->SetLoading(flag, text, isButton);
}

} // namespace EKelintaWiFi::UI
