#pragma once

#include "setup/wifi/WindowsHelper.h"

namespace EKelintaWiFi::WiFiHelpers {

/// WiFi on macOS, through the native plug-in. Without the plug-in, WiFi is off and every join fails.
class MacOSHelper : public WindowsHelper
{
public:
    ~MacOSHelper() override { _scan.Stop(); }

    static void LogsInit();
    static void CallLog(const QString& method);

    /// The radio does one thing at a time, and needs five seconds from the start of one to the next.
    static bool IsWifiBusy(bool log);
    static void SetScanActive(bool isActive);
    static void SetConnectActive(bool isActive);

    bool IsWifiSetupSupport() override { return true; }
    void Init() override { LogsInit(); }
    bool CheckCameraPermission() override;
    bool GetWifiState() override;

    /// Gives up after about a minute and a half.
    void ScanWifi(const WiFiScanCallback& callback, bool ekelintaOnly) override;
    void StopScan() override { _scan.Stop(); }
    using WindowsHelper::GetSSID;
    void GetSSID(const WiFiNetworkCallback& callback) override;
    void ConnectToWiFi(const QString& ssid, const QString& password, const QString& type, bool checkPassword,
                       const Callback<bool>& callback) override;
    void ConnectToSavedWiFi(const QString& ssid, const Callback<bool>& callback) override;

private:
    static Routine ScanWifiAsync(WiFiScanCallback callback, bool ekelintaOnly);

    static inline bool _logInit = false;
    static inline bool scanActive = false;
    static inline bool connectActive = false;
    static inline std::optional<double> _lastScanActiveTime;

    RoutineHandle _scan;
};

/// Never chosen: iOS lets no application scan for networks.
class IOSHelper : public MacOSHelper
{};

} // namespace EKelintaWiFi::WiFiHelpers

using EKelintaWiFi::WiFiHelpers::MacOSHelper;
