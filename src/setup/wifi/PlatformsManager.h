#pragma once

#include "engine/core/Event.h"
#include "setup/wifi/PlatformHelper.h"

namespace EKelintaWiFi::WiFiHelpers {

/// The wizard's one way to the platform. Where that cannot join networks, every check passes and nothing is found.
class PlatformsManager : public PlatformHelper
{
public:
    /// The one that was initialised last, for as long as it lives.
    static inline PlatformsManager* I = nullptr;

    PlatformsManager() = default;
    ~PlatformsManager() override;
    Q_DISABLE_COPY_MOVE(PlatformsManager)

    static std::unique_ptr<PlatformHelper> GetPlatformHelper();
    PlatformHelper& CurrentHelper() const { return *_currentHelper; }

    void SelectEA(const WiFiScanResult& result);
    void SelectWifi(const WiFiScanResult& result);

    bool IsWifiSetupSupport() override { return _currentHelper->IsWifiSetupSupport(); }
    bool IsMobileDataSupport() override { return _currentHelper->IsMobileDataSupport(); }
    void Init() override;
    void Unload() override { _currentHelper->Unload(); }
    void StopScan() override { _currentHelper->StopScan(); }
    void StopWiFiConnect() override { _currentHelper->StopWiFiConnect(); }
    QString GetSSID() override { return _currentHelper->GetSSID(); }

    bool CheckLocationEnabled() override;
    bool CheckLocationPermission() override;
    void RequestLocationPermissions(const Callback<bool>& callback) override;
    bool CheckCameraPermission() override;
    void RequestCameraPermissions(const Callback<bool>& callback) override;
    void LocationTurnOn() override;
    bool GetWifiState() override;
    bool CheckNoMobile(bool needConnected) override;
    void ScanWifi(const WiFiScanCallback& callback, bool ekelintaOnly) override;
    void GetSSID(const WiFiNetworkCallback& callback) override;
    void ConnectToWiFi(const QString& ssid, const QString& password, const QString& type, bool checkPassword,
                       const Callback<bool>& callback) override;
    void ConnectToSavedWiFi(const QString& ssid, const Callback<bool>& callback) override;

    // What the user has picked in the wizard's two lists.
    std::optional<WiFiScanResult> currentAbacus;
    std::optional<WiFiScanResult> currentWiFi;
    static inline Event<const WiFiScanResult&> OnAbacusSelected;
    static inline Event<const WiFiScanResult&> OnWifiSelected;

private:
    /// Those that are initialised, the latest last: a developer screen has one of its own beside the wizard's.
    static inline std::vector<PlatformsManager*> _living;

    std::unique_ptr<PlatformHelper> _currentHelper;
};

} // namespace EKelintaWiFi::WiFiHelpers

using EKelintaWiFi::WiFiHelpers::PlatformsManager;
