#include "setup/wifi/PlatformsManager.h"

#include "engine/platform/Platform.h"
#include "setup/wifi/AndroidHelper.h"
#include "setup/wifi/MacOSHelper.h"
#include "setup/wifi/NotSupportedPlatform.h"

namespace EKelintaWiFi::WiFiHelpers {

PlatformsManager::~PlatformsManager()
{
    std::erase(_living, this);
    I = _living.empty() ? nullptr : _living.back();
}

std::unique_ptr<PlatformHelper> PlatformsManager::GetPlatformHelper()
{
    switch (Platform::Current()) {
    case Platform::Kind::MacOS: return std::make_unique<MacOSHelper>();
    case Platform::Kind::Windows: return std::make_unique<WindowsHelper>();
    case Platform::Kind::Android: return std::make_unique<AndroidHelper>();
    default: return std::make_unique<NotSupportedPlatform>();
    }
}

void PlatformsManager::Init()
{
    if (_currentHelper)
        return;
    _currentHelper = GetPlatformHelper();
    _currentHelper->Init();
    _living.push_back(this);
    I = this;
}

void PlatformsManager::SelectEA(const WiFiScanResult& result)
{
    currentAbacus = result;
    OnAbacusSelected(result);
}

void PlatformsManager::SelectWifi(const WiFiScanResult& result)
{
    currentWiFi = result;
    OnWifiSelected(result);
}

bool PlatformsManager::CheckLocationEnabled()
{
    return !IsWifiSetupSupport() || _currentHelper->CheckLocationEnabled();
}

bool PlatformsManager::CheckLocationPermission()
{
    return !IsWifiSetupSupport() || _currentHelper->CheckLocationPermission();
}

void PlatformsManager::RequestLocationPermissions(const Callback<bool>& callback)
{
    if (IsWifiSetupSupport())
        _currentHelper->RequestLocationPermissions(callback);
    else
        callback(true);
}

bool PlatformsManager::CheckCameraPermission()
{
    return !IsWifiSetupSupport() || _currentHelper->CheckCameraPermission();
}

void PlatformsManager::RequestCameraPermissions(const Callback<bool>& callback)
{
    if (IsWifiSetupSupport())
        _currentHelper->RequestCameraPermissions(callback);
    else
        callback(true);
}

void PlatformsManager::LocationTurnOn()
{
    if (IsWifiSetupSupport())
        _currentHelper->LocationTurnOn();
}

bool PlatformsManager::GetWifiState()
{
    return !IsWifiSetupSupport() || _currentHelper->GetWifiState();
}

bool PlatformsManager::CheckNoMobile(bool needConnected)
{
    return !IsWifiSetupSupport() || _currentHelper->CheckNoMobile(needConnected);
}

void PlatformsManager::ScanWifi(const WiFiScanCallback& callback, bool ekelintaOnly)
{
    if (IsWifiSetupSupport())
        _currentHelper->ScanWifi(callback, ekelintaOnly);
    else
        callback(std::nullopt);
}

void PlatformsManager::GetSSID(const WiFiNetworkCallback& callback)
{
    if (IsWifiSetupSupport())
        _currentHelper->GetSSID(callback);
    else
        callback(std::nullopt);
}

void PlatformsManager::ConnectToWiFi(const QString& ssid, const QString& password, const QString& type,
                                     bool checkPassword, const Callback<bool>& callback)
{
    if (IsWifiSetupSupport())
        _currentHelper->ConnectToWiFi(ssid, password, type, checkPassword, callback);
    else
        callback(true);
}

void PlatformsManager::ConnectToSavedWiFi(const QString& ssid, const Callback<bool>& callback)
{
    if (IsWifiSetupSupport())
        _currentHelper->ConnectToSavedWiFi(ssid, callback);
    else
        callback(true);
}

} // namespace EKelintaWiFi::WiFiHelpers
