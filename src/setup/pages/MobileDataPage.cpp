#include "setup/pages/MobileDataPage.h"

#include "net/testing/TestHelper.h"
#include "setup/pages/FinishPage.h"
#include "setup/wifi/AndroidHelper.h"
#include "setup/wifi/TestWiFiHelper.h"

namespace EKelintaWiFi::UI {

void MobileDataPage::Show()
{
    Page::Show();
    finishMode = false;
    CheckMobile();
}

void MobileDataPage::CheckMobile()
{
    _connected = !Platforms().IsMobileDataSupport() || Platforms().CheckNoMobile(IsGreenRoute());
    MoveOnWhenReady();
}

UIPage* MobileDataPage::GetNextPage()
{
    if (IsAndroid() && !_connected)
        return nullptr;
    if (finishMode)
        return Pages().GetPage<FinishPage>();
    return IsGreenRoute() ? greenPageContainer : redPageContainer;
}

void MobileDataPage::OpenMobileSetting()
{
    AndroidHelper::OpenMobileSettings();
    if (TestHelper::IsTestMode())
        WiFiHelpers::TestWiFiHelper::mobileDataEnabled = false;
}

} // namespace EKelintaWiFi::UI
