#pragma once

#include "setup/wifi/PlatformHelper.h"

namespace EKelintaWiFi::WiFiHelpers {

/// A desktop that needs no permissions. It neither scans nor joins, so the wizard takes the manual route.
class WindowsHelper : public PlatformHelper
{
public:
    bool IsWifiSetupSupport() override { return false; }
    bool IsMobileDataSupport() override { return false; }
    void Init() override {}
    void Unload() override {}

    bool CheckLocationEnabled() override { return true; }
    bool CheckLocationPermission() override { return true; }
    void RequestLocationPermissions(const Callback<bool>& callback) override { callback(true); }
    bool CheckCameraPermission() override { return true; }
    void RequestCameraPermissions(const Callback<bool>& callback) override { callback(true); }
    void LocationTurnOn() override {}
    /// Whether a wireless adapter is up, joined to a network or not.
    bool GetWifiState() override;
    bool CheckNoMobile(bool /*needConnected*/) override { return true; }

    void ScanWifi(const WiFiScanCallback&, bool) override {}
    void StopScan() override {}
    QString GetSSID() override { return {}; }
    void GetSSID(const WiFiNetworkCallback&) override {}
    void ConnectToWiFi(const QString&, const QString&, const QString&, bool, const Callback<bool>&) override {}
    void ConnectToSavedWiFi(const QString&, const Callback<bool>&) override {}
    void StopWiFiConnect() override {}
};

} // namespace EKelintaWiFi::WiFiHelpers
