/*
 * Tests the entered password by joining the network, then moves on or goes back. Refresh stops a
 * check that is still running before it starts another. CheckPassword leaves the outcome in
 * PasswordPage::isCanConnect before it changes the page.
 */
#include "setup/pages/WifiCheck.h"

#include "foundation/language/Lang.h"
#include "setup/pages/PasswordPage.h"

namespace EKelintaWiFi::UI {

void WifiCheck::Refresh()
{
    Page::Refresh();
    SetLoading([] { return Lang::Text("CheckPassword"); }, false);
    StopAllRoutines();
    StartRoutine(CheckPassword());
}

Routine WifiCheck::CheckPassword()
{
    bool success = co_await Await<bool>(&ConnectToWifi);
    if (!success) {
        co_await Seconds(2.0f);
        success = co_await Await<bool>(&ConnectToWifi);
    }
    PasswordPage::isCanConnect = success;
    co_await Seconds(1.0f);
    LoadingDone();
    if (success)
        Pages().ShowPage(successPage);
    else
        Pages().PreviousPage();
}

void WifiCheck::ConnectToWifi(const Callback<bool>& onWifiConnected)
{
    // With no network picked, the type is that of a default WiFiScanResult.
    const QString type = Wizard().currentWifi.value_or(WiFiScanResult()).GetWifiType();
    Platforms().ConnectToWiFi(Wizard().currentSsid, Wizard().currentPassword, type, true, onWifiConnected);
}

} // namespace EKelintaWiFi::UI
