/*
 * Turns the light that the user reports into a setup route. Each handler stores the mode and the
 * manual flag in the wizard through SetRoute before it shows a page, so the route is set by the
 * time that page appears. Where the platform cannot set up WiFi itself, the blue light takes the
 * manual route.
 */
#include "setup/pages/StartPage.h"

#include "setup/pages/CheckWIFIPage.h"
#include "setup/pages/EKSelectPage.h"
#include "setup/pages/FinishPage.h"

namespace EKelintaWiFi::UI {

void StartPage::Show()
{
    Page::Show();
    FinishPage::ForgetDevices();
    text1.SetActive(true);
    text2.SetActive(false);
    manualSetupButton.SetActive(Platforms().IsWifiSetupSupport());
    mobileManualHintPage.SetActive(Platform::IsMobile());
    pcManualHintPage.SetActive(!Platform::IsMobile());
}

void StartPage::SetRoute(SetupMode mode, bool isManual)
{
    Wizard().mode = mode;
    Wizard().isManualSetup = isManual;
}

void StartPage::OnGreenLed() const
{
    SetRoute(SetupMode::Green, false);
    if (Platforms().IsMobileDataSupport())
        Pages().ShowPage<CheckWIFIPage>();
    else
        Pages().ShowPage<EKSelectPage>();
}

void StartPage::OnRedLed() const
{
    SetRoute(SetupMode::Red, false);
    Pages().ShowPage(errorPage);
}

void StartPage::OnBlueLed() const
{
    // OnManualSetup stores a route of its own, so this returns before the flag is set to false.
    if (!Platforms().IsWifiSetupSupport()) {
        OnManualSetup();
        return;
    }
    SetRoute(SetupMode::Blue, false);
    Pages().ShowPage<CheckWIFIPage>();
}

void StartPage::OnManualSetup() const
{
    SetRoute(SetupMode::Blue, true);
    Pages().ShowPage(Platforms().IsWifiSetupSupport() ? manualSetupPageFromButton : manualSetupPage);
}

} // namespace EKelintaWiFi::UI
