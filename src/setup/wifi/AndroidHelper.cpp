/*
 * Sends WiFi and permission requests to the Android plug-in and turns its replies into values.
 * Scans and permission waits are routines on the persistent host with static handles, so a new
 * request replaces the old one whichever instance made it. ScanWifi passes from the permission
 * check through ReScanWiFi and WaitAndScan to RequestWiFiScan, and repeats the last step until
 * networks remain after filtering. InitStatic has to come first, because it chooses the
 * locationPermission that the checks and requests use.
 */
#include "setup/wifi/AndroidHelper.h"

#include "engine/core/FrameLoop.h"
#include "foundation/language/Lang.h"
#include "foundation/text/Numbers.h"
#include "setup/native/AndroidUtils.h"

namespace EKelintaWiFi::WiFiHelpers {
namespace {

const QString CameraPermission = "android.permission.CAMERA";
const QString Joined = "Wifi Change happen";
const QString InvalidResponse = "Invalid Response From JNI";

// Android allows an application only a few scans a minute.
constexpr float SecondsToFirstScan = 5.0f;
constexpr float SecondsBetweenScans = 10.0f;

QString WifiHelper()
{
    return AndroidUtils::Class("WifiHelper");
}

QString PermissionHelper()
{
    return AndroidUtils::Class("PermissionHelper");
}

bool IsGranted(const QString& permission)
{
    // Without a host nothing counts as granted, so WaitPermission goes on waiting.
    return AndroidUtils::Host() && AndroidUtils::Host()->HasPermission(permission);
}

std::optional<WiFiScanResult> JoinedNetwork()
{
    return AndroidUtils::CallT<WiFiScanResult>(WifiHelper(), "getSSID", InvalidResponse);
}

/// A reply whose text `judge` turns into the caller's yes or no.
CallbackStore<QString> Verdict(const Callback<bool>& callback, std::function<bool(const QString&)> judge)
{
    // The error flag is ignored and a missing text is judged as an empty one, which both kinds of
    // join take as a no.
    return {{Owner::Process(), [=](bool, const std::optional<QString>& text) { callback(judge(text.value_or(""))); }}};
}

} // namespace

void AndroidHelper::InitStatic()
{
    // The flag is set before the work starts, so later calls return at once.
    if (std::exchange(_init, true))
        return;
    AndroidUtils::Init();
    _sdkVersion = ANDROID_VERSION_CODES(GetSdkVersion());
    // Version 29 gives the fine permission; 28 gives the coarse one, and so does the 0 of an
    // unknown version.
    locationPermission = _sdkVersion >= ANDROID_VERSION_CODES::Q ? "android.permission.ACCESS_FINE_LOCATION"
                                                                 : "android.permission.ACCESS_COARSE_LOCATION";
}

int AndroidHelper::GetSdkVersion()
{
    return Numbers::ParseInt(AndroidUtils::Call(AndroidUtils::Class("Utils"), "GetSdkInt", "0")).value_or(0);
}

QString AndroidHelper::GetNetworkType()
{
    return AndroidUtils::Call(WifiHelper(), "getNetworkType", "false");
}

void AndroidHelper::OpenMobileSettings()
{
    AndroidUtils::Call(PermissionHelper(), "openMobileSettings");
}

bool AndroidHelper::CheckLocationEnabled()
{
    return AndroidUtils::Host() && AndroidUtils::Host()->IsLocationEnabled();
}

void AndroidHelper::LocationTurnOn()
{
    AndroidUtils::Call(PermissionHelper(), "openLocationSettings");
}

bool AndroidHelper::CheckLocationPermissionStatic()
{
    return IsGranted(locationPermission);
}

void AndroidHelper::RequestLocationPermissionsStatic(const Callback<bool>& callback)
{
    RequestPermission(locationPermission, Lang::Text("LocationPermissionHint"), callback);
}

void AndroidHelper::RequestLocationPermissions(const Callback<bool>& callback)
{
    RequestLocationPermissionsStatic(callback);
}

bool AndroidHelper::CheckCameraPermission()
{
    return IsGranted(CameraPermission);
}

void AndroidHelper::RequestCameraPermissions(const Callback<bool>& callback)
{
    RequestPermission(CameraPermission, "Программе необходим доступ к камере для сканирования QR меток", callback);
}

void AndroidHelper::RequestPermission(const QString& permission, const QString& deniedMsg,
                                      const Callback<bool>& callback)
{
    // The callback must bear a second call. After a refusal the reply below gives false, yet this
    // wait goes on and gives true if the permission is granted later, unless another request has
    // stopped it by then.
    WaitForPermission(permission, Action::SelfContained([callback] { callback(true); }));
    // Which path the plug-in answers on says nothing about the user's choice.
    AndroidUtils::Call(PermissionHelper(), "requestPermission",
                       {permission, Lang::Text("AccessDenied"), deniedMsg, Lang::Text("HintGameSettingsText")},
                       Verdict(callback, [permission](const QString&) { return IsGranted(permission); }));
}

void AndroidHelper::WaitForPermission(const QString& permission, const Action& then)
{
    _permissionWait.Stop();
    _permissionWait = Component::PersistentHost()->StartRoutine(WaitPermission(permission, then));
}

// Both parameters are taken by value, because the routine runs on after its caller has returned.
Routine AndroidHelper::WaitPermission(QString permission, Action then)
{
    // This has no time limit: a permission that is never granted keeps it polling until the handle
    // is stopped.
    while (!IsGranted(permission))
        co_await Seconds(0.1f);
    co_await Seconds(1.0f);
    then();
}

bool AndroidHelper::GetWifiState()
{
    return AndroidUtils::Call(WifiHelper(), "getWiFiConnected", "false").trimmed().toLower() == "true";
}

bool AndroidHelper::CheckNoMobile(bool needConnected)
{
    const QString type = GetNetworkType();
    // "NotConnected" passes only if no connection is needed. The "false" that stands for a failed
    // call matches neither test, so it does not pass.
    return type.startsWith("TYPE_WIFI") || (!needConnected && type == "NotConnected");
}

void AndroidHelper::ScanWifi(const WiFiScanCallback& callback, bool ekelintaOnly)
{
    // Whatever an earlier request left behind is ended first, or its wait could still start a scan
    // with the old callback. The wait is shared, so one begun by RequestPermission ends here too.
    _rescanCount = 0;
    _permissionWait.Stop();
    StopScanStatic();
    if (CheckLocationPermissionStatic()) {
        ReScanWiFi(callback, ekelintaOnly);
        return;
    }
    if (IAndroidHost* host = AndroidUtils::Host())
        host->RequestPermission(locationPermission);
    // The request above takes no callback, so the grant is noticed by polling.
    WaitForPermission(locationPermission, {_scanRequest, [=] { ReScanWiFi(callback, ekelintaOnly); }});
}

void AndroidHelper::StopScanStatic()
{
    // A scan that still waits for its permission has no routine in _scan yet. Renewing the
    // lifetime cancels its start, which stopping _scan alone would miss.
    _scanRequest.Renew();
    _scan.Stop();
}

void AndroidHelper::ReScanWiFi(const WiFiScanCallback& callback, bool ekelintaOnly)
{
    _scan.Stop();
    _scan = Component::PersistentHost()->StartRoutine(WaitAndScan(callback, ekelintaOnly));
}

Routine AndroidHelper::WaitAndScan(WiFiScanCallback callback, bool ekelintaOnly)
{
    WiFiNetworks networks;
    while (networks.empty()) {
        // Not counting the time that the scans take, they start 5, 15 and 25 seconds after the
        // request, and so on. ScanWifi sets the count back to 0.
        co_await Seconds(_rescanCount == 0 ? SecondsToFirstScan : SecondsBetweenScans);
        ++_rescanCount;
        const auto found = co_await Await<const std::optional<WiFiNetworks>&>(&RequestWiFiScan);
        // A failed scan counts as an empty one and leads to another round, so the callback does
        // not get an empty list.
        networks = found.value_or(WiFiNetworks());
        std::erase_if(networks, [&](const WiFiScanResult& network) { return ekelintaOnly && !network.IsAbacus(); });
    }
    callback(networks);
}

void AndroidHelper::RequestWiFiScan(const WiFiScanCallback& callback)
{
    const auto done = [callback](bool /*isError*/, const std::optional<WiFiNetworks>& list) { callback(list); };
    AndroidUtils::Call<WiFiNetworks>(WifiHelper(), "scanWifi", {}, {{Owner::Process(), done}});
}

QString AndroidHelper::GetSSID()
{
    const auto network = JoinedNetwork();
    // On failure the caller gets the InvalidResponse text instead of an empty string, and has to
    // tell it from a real name.
    return network ? network->GetSsid() : InvalidResponse;
}

void AndroidHelper::GetSSID(const WiFiNetworkCallback& callback)
{
    // Asking for the name also ends a scan in progress.
    _permissionWait.Stop();
    StopScanStatic();
    if (CheckLocationPermissionStatic())
        SsidUpdate(callback);
    else
        RequestLocationPermissions({_lifetime, [this, callback] { SsidUpdate(callback); }});
}

void AndroidHelper::SsidUpdate(const WiFiNetworkCallback& callback)
{
    const auto network = JoinedNetwork();
    if (network && !network->SSID.isEmpty() && !network->SSID.contains("<unknown ssid>"))
        lastSsid = network;
    // The answer is copied now and posted, so a later change of lastSsid does not alter it.
    FrameLoop::Post([callback, answer = lastSsid] { callback(answer); });
}

void AndroidHelper::ConnectToWiFi(const QString& ssid, const QString& password, const QString& type,
                                  bool /*checkPassword*/, const Callback<bool>& callback)
{
    // An empty password overrides the given type with "open".
    AndroidUtils::Call(WifiHelper(), "connectToAP", {ssid, password, password.isEmpty() ? QString("open") : type},
                       Verdict(callback, [](const QString& text) { return text.contains(Joined); }));
}

void AndroidHelper::ConnectToSavedWiFi(const QString& ssid, const Callback<bool>& callback)
{
    // The reply must equal Joined here, while ConnectToWiFi also accepts it inside a longer text.
    AndroidUtils::Call(WifiHelper(), "connectToSavedWiFi", {ssid},
                       Verdict(callback, [](const QString& text) { return text == Joined; }));
}

} // namespace EKelintaWiFi::WiFiHelpers
