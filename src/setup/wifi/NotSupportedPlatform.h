#pragma once

#include "net/events/PlaceholderWSApis.h"
#include "setup/wifi/PlatformHelper.h"

namespace EKelintaWiFi::WiFiHelpers {

/// A platform that cannot join networks. `PlatformsManager` answers for it wherever it would throw.
class NotSupportedPlatform : public PlatformHelper
{
public:
    bool IsWifiSetupSupport() override { return false; }
    bool IsMobileDataSupport() override { return false; }
    void Init() override {}
    void Unload() override {}
    void StopScan() override {}
    void StopWiFiConnect() override {}
    QString GetSSID() override { return {}; }

    bool CheckLocationEnabled() override { Refuse(); }
    bool CheckLocationPermission() override { Refuse(); }
    void RequestLocationPermissions(const Callback<bool>&) override { Refuse(); }
    bool CheckCameraPermission() override { Refuse(); }
    void RequestCameraPermissions(const Callback<bool>&) override { Refuse(); }
    void LocationTurnOn() override { Refuse(); }
    bool GetWifiState() override { Refuse(); }
    bool CheckNoMobile(bool) override { Refuse(); }
    void ScanWifi(const WiFiScanCallback&, bool) override { Refuse(); }
    void GetSSID(const WiFiNetworkCallback&) override { Refuse(); }
    void ConnectToWiFi(const QString&, const QString&, const QString&, bool, const Callback<bool>&) override
    {
        Refuse();
    }
    void ConnectToSavedWiFi(const QString&, const Callback<bool>&) override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw Api::NotImplementedException(); }
};

} // namespace EKelintaWiFi::WiFiHelpers
