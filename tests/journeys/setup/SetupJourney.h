#pragma once

#include "engine/platform/Settings.h"
#include "setup/wizard/WiFiSetup.h"
#include "tests/setup/plugins/Airwaves.h"
#include "tests/support/DeviceJourney.h"

/// A journey through the WiFi wizard.
class SetupJourney : public DeviceJourney
{
protected:
    SetupJourney() { secrets << HomePassword; }

    static inline const QString HomeName = "Домик у моря";
    static inline const QString HomePassword = "sehr-geheim-77";

    static void StartSetup(Standin::Abacus& abacus) { abacus.StartSetup(QHostAddress(Settings::Get().setupAddress)); }

    void OpenFromDeviceButton()
    {
        Click("DeviceButton");
        Click("AbacusPicker/Add");
        ASSERT_TRUE(WaitFor("StartPage"));
    }

    void Open()
    {
        WiFiSetup::Open();
        ASSERT_TRUE(WaitFor("StartPage"));
    }

    /// Until the page has done its work and can be seen.
    bool WaitForPage(const QString& page, double limit = 30)
    {
        return RunUntil([&] { return IsShown(page) && !IsShown("SetupLoading"); }, limit);
    }

    void Next() { Click("SetupWizard/Next"); }

    void SubmitPassword(const QString& password = HomePassword)
    {
        ASSERT_TRUE(WaitForPage("PasswordPage"));
        Fill("PasswordPage/Password", password);
        Next();
    }

    /// From the start page of a platform that cannot join networks.
    void TypeNetworkByHand()
    {
        Click("StartPage/Blue");
        Next();
        Fill("PasswordPage/Name", HomeName);
        SubmitPassword();
    }

    bool WaitUntilClosed(double limit = 60)
    {
        return RunUntil([] { return !IsShown("SetupWizard"); }, limit);
    }

    /// The phone or computer is on the home network, which the wizard passes on to the devices.
    void JoinHomeNetwork()
    {
        air.Add({HomeName, "[WPA2-PSK]", "02:10:00:00:00:01", 2412}, HomePassword);
        air.joined = HomeName;
    }

    /// On a platform whose plug-in finds the devices itself.
    void SearchFromThePlatform()
    {
        Open();
        Click("StartPage/Blue");
        ASSERT_TRUE(WaitForPage("DevicePage"));
    }

    /// Sends the home network to a device that reads it back garbled, until the resends are stopped.
    void StopAWrongReadBack(Standin::Abacus& abacus)
    {
        StartSetup(abacus);
        abacus.SetFault(Standin::AbacusFault::GarbledName);
        Open();
        TypeNetworkByHand();
        ASSERT_TRUE(WaitForText(Said("AbacusNotSetup"), 4));
        Click("SetupLoading/Stop");
    }

    /// All new devices have the same address, so each is reached only while its own network is joined.
    Standin::Abacus& AddNewAbacus()
    {
        auto& abacus = AddAbacus();
        abacus.PowerOff();
        air.Add({"e-kelinta_" + QString::number(abacuses.size()), "[ESS]", abacus.Mac()}, {},
                [&abacus] { StartSetup(abacus); });
        return abacus;
    }

    /// The networks that a scripted phone or computer sees.
    Airwaves air;
};
