#pragma once

#include "setup/wifi/PlatformHelper.h"

namespace EKelintaWiFi::WiFiHelpers {

enum class ANDROID_VERSION_CODES { Q = 29 };

/// WiFi and permissions on Android, through the application's plug-in. The whole process has one scan and one wait for
/// a permission at a time.
class AndroidHelper : public PlatformHelper
{
public:
    /// The permission that network scans need on this version of Android.
    static inline QString locationPermission;

    static void InitStatic();
    /// 0 when the plug-in does not tell.
    static int GetSdkVersion();
    static QString GetNetworkType();
    static void OpenMobileSettings();
    static bool CheckLocationPermissionStatic();
    static void RequestLocationPermissionsStatic(const Callback<bool>& callback);
    /// Calls back when the user has answered, and once more when the permission shows as granted, however late.
    static void RequestPermission(const QString& permission, const QString& deniedMsg, const Callback<bool>& callback);
    static void StopScanStatic();

    bool IsWifiSetupSupport() override { return true; }
    bool IsMobileDataSupport() override { return true; }
    void Init() override { InitStatic(); }
    void Unload() override {}

    bool CheckLocationEnabled() override;
    bool CheckLocationPermission() override { return CheckLocationPermissionStatic(); }
    void RequestLocationPermissions(const Callback<bool>& callback) override;
    bool CheckCameraPermission() override;
    void RequestCameraPermissions(const Callback<bool>& callback) override;
    void LocationTurnOn() override;
    bool GetWifiState() override;
    bool CheckNoMobile(bool needConnected) override;

    /// Goes on looking until it finds something or is stopped.
    void ScanWifi(const WiFiScanCallback& callback, bool ekelintaOnly) override;
    void StopScan() override { StopScanStatic(); }
    QString GetSSID() override;
    void GetSSID(const WiFiNetworkCallback& callback) override;

    void ConnectToWiFi(const QString& ssid, const QString& password, const QString& type, bool checkPassword,
                       const Callback<bool>& callback) override;
    void ConnectToSavedWiFi(const QString& ssid, const Callback<bool>& callback) override;
    /// A join that the plug-in has been given cannot be withdrawn; its reply still comes.
    void StopWiFiConnect() override {}

private:
    static void WaitForPermission(const QString& permission, const Action& then);
    static Routine WaitPermission(QString permission, Action then);
    static void ReScanWiFi(const WiFiScanCallback& callback, bool ekelintaOnly);
    static Routine WaitAndScan(WiFiScanCallback callback, bool ekelintaOnly);
    static void RequestWiFiScan(const WiFiScanCallback& callback);
    void SsidUpdate(const WiFiNetworkCallback& callback);

    static inline ANDROID_VERSION_CODES _sdkVersion{};
    static inline RoutineHandle _permissionWait;
    static inline RoutineHandle _scan;
    /// Owns the start of a scan that still waits for its permission.
    static inline Lifetime _scanRequest;
    static inline int _rescanCount = 0;
    static inline bool _init = false;

    /// Android withholds the name at times; the last one known is the best guess then.
    std::optional<WiFiScanResult> lastSsid;
    Lifetime _lifetime;
};

} // namespace EKelintaWiFi::WiFiHelpers

using EKelintaWiFi::WiFiHelpers::AndroidHelper;
