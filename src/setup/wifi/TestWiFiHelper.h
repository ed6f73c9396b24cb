#pragma once

#include "engine/core/Component.h"
#include "setup/wifi/NotSupportedPlatform.h"

namespace EKelintaWiFi::WiFiHelpers {

/// A make-believe phone for trying the wizard's pages at a desk. It has no camera.
class TestWiFiHelper : public NotSupportedPlatform
{
public:
    static inline bool wifiEnabled = true;
    static inline bool mobileDataEnabled = true;

    bool IsWifiSetupSupport() override { return true; }
    bool IsMobileDataSupport() override { return true; }
    void Init() override;

    bool CheckLocationEnabled() override { return true; }
    bool CheckLocationPermission() override { return true; }
    void RequestLocationPermissions(const Callback<bool>& callback) override { callback(true); }
    void LocationTurnOn() override {}
    bool GetWifiState() override { return wifiEnabled; }
    bool CheckNoMobile(bool /*needConnected*/) override { return !mobileDataEnabled; }

    void ScanWifi(const WiFiScanCallback& callback, bool ekelintaOnly) override;
    QString GetSSID() override { throw Api::NotImplementedException(); }
    void GetSSID(const WiFiNetworkCallback& callback) override { callback(WiFiScanResult{"MyHomeInternet"}); }
    /// Succeeds every other time, on average.
    void ConnectToWiFi(const QString& ssid, const QString& password, const QString& type, bool checkPassword,
                       const Callback<bool>& callback) override;
    void ConnectToSavedWiFi(const QString& ssid, const Callback<bool>& callback) override;

private:
    void AnswerLater(std::function<void()> answer) const;

    QPointer<Component> go;
};

} // namespace EKelintaWiFi::WiFiHelpers
