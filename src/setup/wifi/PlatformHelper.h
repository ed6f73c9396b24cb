#pragma once

#include "setup/wifi/OperationsHelper.h"
#include "setup/wifi/WiFiScanResult.h"

namespace EKelintaWiFi::WiFiHelpers {

/// What the wizard asks of a platform. Every callback arrives on the main thread.
class PlatformHelper : public OperationsHelper
{
public:
    /// Whether the platform can scan for networks and join them by itself.
    virtual bool IsWifiSetupSupport() = 0;
    virtual void Init() = 0;
    virtual void Unload() = 0;

    // Network scans need the location service, and the permission to use it.
    virtual bool CheckLocationEnabled() = 0;
    virtual bool CheckLocationPermission() = 0;
    virtual void RequestLocationPermissions(const Callback<bool>& callback) = 0;
    virtual bool CheckCameraPermission() = 0;
    virtual void RequestCameraPermissions(const Callback<bool>& callback) = 0;
    /// Opens the system's location settings.
    virtual void LocationTurnOn() = 0;

    virtual bool GetWifiState() = 0;
    /// Whether traffic stays off mobile data: on WiFi or, unless `needConnected`, without any connection.
    virtual bool CheckNoMobile(bool needConnected) = 0;

    /// With `ekelintaOnly`, only the devices' own access points count.
    virtual void ScanWifi(const WiFiScanCallback& callback, bool ekelintaOnly) = 0;
    /// The scan's callback is then not called.
    virtual void StopScan() = 0;

    /// The network that this machine is on.
    virtual QString GetSSID() = 0;
    virtual void GetSSID(const WiFiNetworkCallback& callback) = 0;

    /// `type` is "open", or what `WiFiScanResult::GetWifiType` gives.
    virtual void ConnectToWiFi(const QString& ssid, const QString& password, const QString& type, bool checkPassword,
                               const Callback<bool>& callback) = 0;
    virtual void ConnectToSavedWiFi(const QString& ssid, const Callback<bool>& callback) = 0;
    virtual void StopWiFiConnect() = 0;

    /// Whether the platform can be on mobile data at all.
    virtual bool IsMobileDataSupport() = 0;
};

} // namespace EKelintaWiFi::WiFiHelpers
