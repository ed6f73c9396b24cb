#pragma once

#include "device/discovery/ScanResult.h"
#include "engine/core/Event.h"

#include <QStringList>

#include <map>

class LocalScanner;
class MacFinder;

/// Finds devices without any server, by probing every host of this machine's networks, a few at a time.
class LocalScanManager
{
public:
    using Result = std::shared_ptr<ScanResult>;
    static constexpr int AutomaticCount = -1;

    static inline Event<bool> OnScanChanged;
    static inline Event<const ScanResult&> OnFound;
    /// With the MAC of a device that was not known, or not at that address.
    static inline Event<const QString&> OnEKelintaFoundNew;
    /// With the percentage done and the number of devices known.
    static inline Event<float, int> OnScanProgress;
    static inline Event<> OnEnd;

    /// `scanCount` is the number of probes in flight, and `firstScanIp` is probed before the rest. While a scan runs or
    /// there is no network to scan, another one is noted for later.
    static void Scan(int scanCount = AutomaticCount, const QString& firstScanIp = {});
    /// The lookups that wait are dropped without an answer.
    static void Stop();
    /// As `Stop`, at once and without a word, for when the application closes.
    static void Abort();
    /// Starts the scan that was noted for later, when it can.
    static void Update();
    static void AddIpToManualScan(const QString& ip);

    static bool ScanActive();
    static int GetScanCount();
    static float GetScanProgress();
    static std::vector<std::shared_ptr<const LocalScanner>> GetActiveScanners();

    /// Null unless the device was found lately.
    static Result GetResultByMac(const QString& mac);
    /// The most recently found first, however old.
    static std::vector<Result> GetAllResults();
    static std::vector<Result> GetAllMacStrings() { return GetAllResults(); }
    static void DeleteFromCache(const QString& mac);
    static void Reset();

    /// The lookups that wait for a device, by its MAC.
    static inline std::map<QString, std::shared_ptr<MacFinder>> macFinders;
};
