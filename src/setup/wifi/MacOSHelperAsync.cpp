/*
 * Runs the plug-in's scans and joins on a pool thread and posts their outcomes back through
 * FrameLoop. Both first ask MacOSHelper whether WiFi is busy, then mark it as busy and clear the
 * mark in the posted callback. Refresh wraps a scan and reports the time it took; the networks
 * themselves are fetched separately with GetScanWiFiResults.
 */
#include "setup/wifi/MacOSHelperAsync.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Guarded.h"
#include "engine/core/PendingWork.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "net/testing/TestHelper.h"
#include "setup/native/ApplePlugins.h"
#include "setup/wifi/MacOSHelper.h"

#include <QThreadPool>

namespace {

/// `then` gets false when the plug-in is missing or throws.
void CallOnWorker(const QString& name, const std::function<bool(IMacPlugin&)>& call,
                  const std::function<void(bool)>& then)
{
    IMacPlugin* plugin = Singleton<IMacPlugin>::I();
    const auto pending = std::make_shared<PendingWork>();
    MacOSHelper::CallLog(name);
    QThreadPool::globalInstance()->start([=] {
        bool outcome = false;
        // A throw stays inside Guarded, so the outcome is still posted and the caller's busy mark
        // is cleared.
        Guarded([&] { outcome = plugin && call(*plugin); });
        // The callback changes plain static flags, so it is posted instead of being run on the
        // worker.
        FrameLoop::Post([=] { then(outcome); });
        pending->Done();
    });
}

} // namespace

void MacOSHelperAsync::ConnectToWifi(QString ssid, QString password, bool checkPassword, const Callback<bool>& callback)
{
    if (TestHelper::IsWifiSetupTest) {
        password = Settings::Get().testWifiPassword;
        checkPassword = true;
    }
    if (MacOSHelper::IsWifiBusy(true)) {
        // One join can wait at a time. A newer one that finds WiFi busy ends it, whether or not it
        // will wait itself.
        _waitingJoin.Stop();
        if (checkPassword) {
            const auto again = [=] { ConnectToWifi(ssid, password, true, callback); };
            _waitingJoin = Component::PersistentHost()->StartRoutine(WaitWifi(again));
        } else {
            callback(false);
        }
        return;
    }

    // The mark is set before the work is queued, so a call made in the meantime already finds WiFi
    // busy.
    MacOSHelper::SetConnectActive(true);
    const auto join = [=](IMacPlugin& plugin) { return plugin.ConnectToWiFi_mac(ssid, password, checkPassword); };
    CallOnWorker("ConnectToWiFi_mac", join, [callback](bool isJoined) {
        MacOSHelper::SetConnectActive(false);
        callback(isJoined);
    });
}

void MacOSHelperAsync::ScanWifiAsync(const Action& done)
{
    if (MacOSHelper::IsWifiBusy(true)) {
        // The caller is answered even though no scan was started, so a report from Refresh does
        // not prove that there was one.
        done();
        return;
    }
    MacOSHelper::SetScanActive(true);
    const auto scan = [](IMacPlugin& plugin) {
        plugin.ScanWiFi_mac();
        return true;
    };
    CallOnWorker("ScanWiFi_mac", scan, [done](bool) {
        MacOSHelper::SetScanActive(false);
        done();
    });
}

void MacOSHelperAsync::Refresh(const Callback<float>& callback)
{
    constexpr float SettleSeconds = 0.002f;
    const auto report = [callback, start = Time::Real()] { callback(static_cast<float>(Time::Real() - start)); };
    ScanWifiAsync(Action::SelfContained([report] { Component::PersistentHost()->Invoke(report, SettleSeconds); }));
}

std::optional<WiFiNetworks> MacOSHelperAsync::GetScanWiFiResults()
{
    auto* plugin = Singleton<IMacPlugin>::I();
    return plugin ? JsonEx::ParseAs<WiFiNetworks>(plugin->GetScanWiFiResults_mac()) : std::nullopt;
}

bool MacOSHelperAsync::GetConnectToWiFiResult()
{
    MacOSHelper::CallLog("GetConnectToWiFiResult_mac");
    auto* plugin = Singleton<IMacPlugin>::I();
    return plugin && plugin->GetConnectToWiFiResult_mac().toLower() == "true";
}

Routine MacOSHelperAsync::WaitWifi(std::function<void()> action)
{
    // The rest after a scan or join counts as busy too: a join asked for at 102, after a scan
    // begun at 100, waits until at least 105.
    co_await While([] { return MacOSHelper::IsWifiBusy(false); });
    action();
}
