#pragma once

#include "engine/routines/Task.h"
#include "setup/wifi/WiFiScanResult.h"

/// Runs the macOS plug-in's blocking calls on a worker thread, one at a time. Callbacks arrive on the main thread.
class MacOSHelperAsync
{
public:
    /// While the radio is busy, a password check waits for its turn and any other join fails.
    static void ConnectToWifi(QString ssid, QString password, bool checkPassword, const Callback<bool>& callback);
    /// Skipped while the radio is busy; `done` is called either way.
    static void ScanWifiAsync(const Action& done = {});
    /// Scans, and tells how many seconds it took.
    static void Refresh(const Callback<float>& callback);

    static std::optional<WiFiNetworks> GetScanWiFiResults();
    static bool GetConnectToWiFiResult();

private:
    static Routine WaitWifi(std::function<void()> action);

    static inline RoutineHandle _waitingJoin;
};
