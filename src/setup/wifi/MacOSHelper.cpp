/*
 * Runs WiFi on macOS by way of a native plug-in. Two flags and a start time, shared by all
 * instances, say whether WiFi is busy; MacOSHelperAsync asks IsWifiBusy before a scan or join and
 * sets the flags around it. ScanWifi starts a routine that requests a refresh and then reads the
 * plug-in's list in steps, until a network turns up or the readings run out. Joins are handed
 * straight to MacOSHelperAsync.
 */
#include "setup/wifi/MacOSHelper.h"

#include "engine/core/Time.h"
#include "foundation/collections/Collections.h"
#include "foundation/images/Colors.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/StringEx.h"
#include "net/events/PlaceholderWSApis.h"
#include "setup/native/NativeCallback.h"
#include "setup/wifi/MacOSHelperAsync.h"
#include "setup/wizard/WiFiSetup.h"

namespace EKelintaWiFi::WiFiHelpers {
namespace {

constexpr double RestSeconds = 5.0;
constexpr float ScanStepSeconds = 2.0f;
constexpr int MostReadings = 24;

QString SecondsSince(double start)
{
    return Numbers::ToText(static_cast<float>(Time::Real() - start));
}

/// A network with several access points is listed once.
WiFiNetworks Distinct(const WiFiNetworks& networks, bool ekelintaOnly)
{
    WiFiNetworks kept = Utils::DistinctBy(networks, &WiFiScanResult::SSID);
    if (ekelintaOnly)
        std::erase_if(kept, [](const WiFiScanResult& network) { return !network.IsAbacus(); });
    return kept;
}

} // namespace

void MacOSHelper::LogsInit()
{
    auto* plugin = Singleton<IMacPlugin>::I();
    // The plug-in is tested first, so without one _logInit stays false and a later call can still
    // set up the logs.
    if (!plugin || std::exchange(_logInit, true))
        return;
    const auto handle = &NativeCallback::ActionToHandle<QString>;
    NativeCallback::RegisterWith(*plugin);
    CallLog("InitLogs_mac");
    plugin->InitLogs_mac(handle([](const QString& text) { DebugEx::Log(text); }),
                         handle([](const QString& text) { DebugEx::LogWarning(text); }),
                         handle([](const QString& text) { DebugEx::LogError(text); }));
}

void MacOSHelper::CallLog(const QString& method)
{
    DebugEx::Log(StringEx::AddColorTag("Call " + method, Colors::DarkGreen, true));
}

// With log off this can be polled, as WaitWifi does, without filling the log.
bool MacOSHelper::IsWifiBusy(bool log)
{
    if (log && scanActive)
        DebugEx::Log("Cancel: other scanTask active");
    if (log && connectActive)
        DebugEx::Log("Cancel: other connectTask active");
    if (scanActive || connectActive)
        return true;

    // The rest counts from the start of the last scan or join. After one that ran from 100 to 102,
    // WiFi is free at 105; after one that took six seconds, it is free at once.
    const bool isResting = _lastScanActiveTime && Time::Real() - *_lastScanActiveTime < RestSeconds;
    if (log && isResting)
        DebugEx::LogError("Cancel wifi call: " + SecondsSince(*_lastScanActiveTime));
    return isResting;
}

void MacOSHelper::SetScanActive(bool isActive)
{
    scanActive = isActive;
    if (isActive)
        _lastScanActiveTime = Time::Real();
}

void MacOSHelper::SetConnectActive(bool isActive)
{
    connectActive = isActive;
    if (isActive)
        _lastScanActiveTime = Time::Real();
}

bool MacOSHelper::CheckCameraPermission()
{
    throw Api::NotImplementedException();
}

bool MacOSHelper::GetWifiState()
{
    CallLog("GetWiFiState_mac");
    auto* plugin = Singleton<IMacPlugin>::I();
    return plugin && plugin->GetWiFiState_mac();
}

void MacOSHelper::GetSSID(const WiFiNetworkCallback& callback)
{
    CallLog("GetSSID_mac");
    auto* plugin = Singleton<IMacPlugin>::I();
    const QString name = plugin && callback ? plugin->GetSSID_mac() : QString();
    // An empty name, which is also what a missing plug-in gives, reaches the callback as no
    // network.
    callback(name.isEmpty() ? std::nullopt : std::optional(WiFiScanResult{name}));
}

void MacOSHelper::ScanWifi(const WiFiScanCallback& callback, bool ekelintaOnly)
{
    _scan.Stop();
    _scan = Component::PersistentHost()->StartRoutine(ScanWifiAsync(callback, ekelintaOnly));
}

Routine MacOSHelper::ScanWifiAsync(WiFiScanCallback callback, bool ekelintaOnly)
{
    const double start = Time::Real();
    // This ends with the routine and owns the refresh callback. That callback writes to
    // needsRefresh by reference, so it must not run once the routine's variables are gone.
    const Lifetime running;
    bool needsRefresh = false;
    const auto refresh = [&] {
        DebugEx::Log("Wifi Refresh start");
        MacOSHelperAsync::Refresh({running, [&](float seconds) {
                                       DebugEx::Log("Wifi Refresh end: " + Numbers::ToText(seconds) + " s");
                                       needsRefresh = true;
                                   }});
    };

    refresh();
    std::optional<WiFiNetworks> result;
    // Each reading waits two steps of 2 seconds, so 24 readings take about 96 seconds.
    for (int readings = 0; readings < MostReadings; ++readings) {
        co_await Seconds(ScanStepSeconds);
        if (needsRefresh)
            refresh();
        co_await Seconds(ScanStepSeconds);

        // A missing list leaves the earlier result in place. The callback therefore gets nothing
        // if every reading failed, and an empty list if one succeeded but no network was kept.
        if (const auto networks = MacOSHelperAsync::GetScanWiFiResults())
            result = Distinct(*networks, ekelintaOnly);
        else
            DebugEx::Log("networks == null");
        if (result && !result->empty())
            break;
        DebugEx::Log("WiFi network not found. Scan Again");
    }
    DebugEx::Log("Scan time: " + SecondsSince(start));
    callback(result);
}

void MacOSHelper::ConnectToWiFi(const QString& ssid, const QString& password, const QString& /*type*/,
                                bool checkPassword, const Callback<bool>& callback)
{
    MacOSHelperAsync::ConnectToWifi(ssid, password, checkPassword, callback);
}

void MacOSHelper::ConnectToSavedWiFi(const QString& ssid, const Callback<bool>& callback)
{
    // No password is passed in, so the wizard's is used, or an empty one without a wizard. Since
    // checkPassword is false, the join fails at once if WiFi is busy.
    const WiFiSetup* wizard = WiFiSetup::I();
    MacOSHelperAsync::ConnectToWifi(ssid, wizard ? wizard->currentPassword : QString(), false, callback);
}

} // namespace EKelintaWiFi::WiFiHelpers
