#include "setup/pages/CheckWIFIPage.h"

namespace EKelintaWiFi::UI {

void CheckWIFIPage::Show()
{
    Page::Show();
    enableButton.SetActive(IsAndroid());
}

void CheckWIFIPage::Refresh()
{
    Page::Refresh();
    RequestPermissions(true);
    LoadingDone();
}

void CheckWIFIPage::RequestPermissions(bool isInit)
{
    CheckWiFi();
    if (Wizard().mode != SetupMode::Blue)
        return;
    const auto turnLocationOn = [] {
        if (!Platforms().CheckLocationEnabled())
            Platforms().LocationTurnOn();
    };
    if (!_permission)
        Platforms().RequestLocationPermissions({_visit, turnLocationOn});
    else if (!isInit)
        turnLocationOn();
}

void CheckWIFIPage::CheckWiFi()
{
    _connected = IsGreenRoute() ? Platforms().CheckNoMobile(true) : Platforms().GetWifiState();
    _location = IsGreenRoute() || Platforms().CheckLocationEnabled();
    _permission = IsGreenRoute() || Platforms().CheckLocationPermission();
    locationText.SetActive(!_location || !_permission);
    wifiText.SetActive(!_connected);
    MoveOnWhenReady();
}

UIPage* CheckWIFIPage::GetNextPage()
{
    if (!_connected || (IsAndroid() && !(_location && _permission)))
        return nullptr;
    return Wizard().mode == SetupMode::Red ? redPageContainer : nextPageContainer;
}

} // namespace EKelintaWiFi::UI
