/*
 * Probes the addresses of the local network and remembers the devices that answer. `Scan` fills
 * the address lists, and the `RunScan` routine turns addresses into probes, waits for one to
 * finish and passes its result through `Record` to the cache, a waiting finder and the listeners.
 * It all shares the one `scan` state without a lock, so calls belong on one thread. A request that
 * cannot start yet is kept until `Update` tries it again, so `Update` has to be called regularly.
 */
#include "device/discovery/LocalScanManager.h"

#include "device/discovery/LocalScanner.h"
#include "device/discovery/MacFinder.h"
#include "device/discovery/WifiEx.h"
#include "device/roles/DeviceRoles.h"
#include "engine/core/Time.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/StringEx.h"
#include "net/rest/ApiHelper.h"

namespace {

using Result = LocalScanManager::Result;

constexpr int HostsOfNetwork = 255;
constexpr int MostProbes = 10;
/// The devices of a running lesson need the air.
constexpr int MostProbesInLesson = 3;
/// Asking the platform for its addresses is too slow for every frame.
constexpr double SecondsBetweenAddressChecks = 0.5;

struct ScanState
{
    QStringList autoIps;
    QStringList manualIps;
    // The length of `autoIps` when the scan began, the base for progress and for the number of
    // probes. Manual addresses are not counted.
    qsizetype startCount = 0;
    std::vector<std::shared_ptr<LocalScanner>> probes;
    std::map<QString, Result> cache;
    RoutineHandle routine;
    bool isActive = false;
    // Asks the routine to leave its loop when it next wakes; `isActive` is already false by then.
    bool isStopping = false;
    // The `scanCount` of a request that is waiting. There is room for one, so a later request
    // replaces it.
    std::optional<int> pendingCount;
    double nextAddressCheck = 0.0;
} scan;

Json ToJson(const ScanResult& result)
{
    return {{"MAC", result.MAC}, {"Ip", result.Ip}, {"time", result.time}};
}

void SetScanActive(bool isActive)
{
    if (std::exchange(scan.isActive, isActive) != isActive)
        LocalScanManager::OnScanChanged(isActive);
    if (isActive)
        return;
    // Raised on each call with false, even if no scan was active; only `OnScanChanged` needs a
    // real change.
    LocalScanManager::OnEnd();
    // The map is emptied first, so a finder may register a new one from its `OnEnd` without
    // disturbing this loop.
    for (const auto& [mac, finder] : std::exchange(LocalScanManager::macFinders, {}))
        finder->OnEnd();
}

/// Few probes after the first round, in which the saved addresses answer, then more and more.
int AutomaticProbeCount()
{
    const auto* lesson = Singleton<IClassroomLesson>::I();
    // With 6 addresses taken this gives 2, with 10 it gives 4 and with 30 it gives 10, where the
    // clamp holds it from then on. In a lesson the result stops at 3.
    const int count = static_cast<int>(static_cast<float>(scan.startCount - scan.autoIps.size()) * 0.15f) * 2 + 2;
    return std::clamp(count, 1, lesson && lesson->IsClassroomLessonRunning() ? MostProbesInLesson : MostProbes);
}

bool HasCandidates()
{
    return !scan.manualIps.isEmpty() || !scan.autoIps.isEmpty();
}

void StartProbes(int limit)
{
    // If the limit has fallen below the number of running probes, `free` is negative and none is
    // started; the running ones are left to finish.
    for (auto free = limit - std::ssize(scan.probes); free > 0 && HasCandidates(); --free) {
        const bool isManual = !scan.manualIps.isEmpty();
        const QString ip = (isManual ? scan.manualIps : scan.autoIps).takeFirst();
        // An address that is being probed already is dropped, yet it uses up one of this round's
        // places.
        if (std::ranges::find(scan.probes, ip, &LocalScanner::Ip) != scan.probes.end())
            continue;
        scan.probes.push_back(std::make_shared<LocalScanner>(isManual ? ScannerType::Manual : ScannerType::Auto, ip));
        scan.probes.back()->Run();
    }
}

void Record(const Result& result)
{
    // The cache is updated before anyone is told, so listeners already find the new result there.
    // A known device counts as new again when its address has changed.
    const Result before = std::exchange(scan.cache[result->MAC], result);
    if (!before || before->Ip != result->Ip)
        LocalScanManager::OnEKelintaFoundNew(result->MAC);
    // The copied pointer keeps the finder alive if `OnFound` removes it from the map. This has to
    // come before the socket is closed, or the finder could no longer make use of it.
    if (const auto waiting = LocalScanManager::macFinders.find(result->MAC);
        waiting != LocalScanManager::macFinders.end())
        std::shared_ptr(waiting->second)->OnFound(result);
    result->CloseSocket(); // Unless a link has taken it.
    LocalScanManager::OnFound(*result);
}

void CollectProbes()
{
    // The loop walks a copy because listeners may start or stop a scan and so change
    // `scan.probes`. A stop from one of them ends the loop before the next result.
    const auto probes = scan.probes;
    std::erase_if(scan.probes, std::mem_fn(&LocalScanner::IsDone));
    for (auto probe = probes.rbegin(); probe != probes.rend() && !scan.isStopping; ++probe) {
        if (const Result result = (*probe)->TakeResult())
            Record(result);
    }
}

void LogEnd(double start)
{
    Json cache = Json::object();
    for (const auto& [mac, result] : scan.cache)
        cache[mac.toStdString()] = ToJson(*result);
    DebugEx::Log(QString("Scan end: %1 s. Found: %2/%3:\n")
                     .arg(Numbers::ToText(static_cast<float>(Time::Real() - start)))
                     .arg(scan.cache.size())
                     .arg(scan.startCount) +
                 StringEx::ToJson(cache));
}

Routine RunScan(int scanCount)
{
    const double start = Time::Real();
    DebugEx::Log("Start scan.");
    // A negative count means automatic: ten probes at first, then a new limit after each round.
    // Zero is raised to 1, since with no probes the scan would never move on.
    int limit = scanCount < 0 ? MostProbes : std::max(scanCount, 1);
    while (!scan.isStopping && (HasCandidates() || !scan.probes.empty())) {
        StartProbes(limit);
        // Waiting a frame first keeps a round from taking no time when its probes are done at
        // once.
        co_await NextFrame();
        co_await Until([] { return scan.probes.empty() || std::ranges::any_of(scan.probes, &LocalScanner::IsDone); });

        if (scanCount < 0)
            limit = AutomaticProbeCount();
        // Read before the results are handed out, because listeners may move addresses between the
        // lists.
        const float progress = LocalScanManager::GetScanProgress();
        CollectProbes();
        LocalScanManager::OnScanProgress(progress, static_cast<int>(scan.cache.size()));
    }
    scan.probes.clear();
    scan.routine = {}; // Whoever is told of the end may start the next scan.
    LogEnd(start);
    SetScanActive(false);
}

} // namespace

void LocalScanManager::Scan(int scanCount, const QString& firstScanIp)
{
    if (!firstScanIp.isEmpty())
        AddIpToManualScan(firstScanIp);
    // By now `firstScanIp` is in the manual list, so a scan that is already running takes it in
    // its next round.
    const QStringList addresses = scan.isActive ? QStringList() : WifiEx::GetIP();
    if (scan.isActive || !WifiEx::CanScanFrom(addresses)) {
        scan.pendingCount = scanCount;
        scan.nextAddressCheck = Time::Real() + SecondsBetweenAddressChecks;
        return;
    }

    DebugEx::Log("LocalIP: " + addresses.join(", "));
    scan.routine.Stop(); // A stopped scan may not have woken up yet.
    scan.probes.clear();
    // Cleared only after the old routine has been stopped, or that one would carry on with its
    // loop.
    scan.isStopping = false;
    scan.autoIps = LocalScanner::CreateLocalRanges(addresses, 1, HostsOfNetwork, scan.manualIps);
    scan.startCount = scan.autoIps.size();
    // Set before the routine starts, so listeners hear of the beginning before any result.
    SetScanActive(true);
    scan.routine = ApiHelper::StartRoutine(RunScan(scanCount));
}

void LocalScanManager::Stop()
{
    // The routine is not cut off here; it ends by itself when it wakes, and it then calls
    // `SetScanActive(false)` once more.
    scan.isStopping = true;
    scan.pendingCount.reset();
    // Emptied before the scan is declared over, so these finders get no `OnEnd`.
    macFinders.clear();
    DebugEx::Log("Scanner stop");
    SetScanActive(false);
}

// Unlike `Stop`, this ends the routine at once, raises no event and also forgets the cache and the
// waiting addresses.
void LocalScanManager::Abort()
{
    scan.routine.Stop();
    scan = {};
    macFinders.clear();
}

void LocalScanManager::Update()
{
    // The request is taken out before `Scan` runs, because `Scan` stores it again if there is
    // still no usable address. The next try is then half a second away.
    if (scan.pendingCount && !scan.isActive && Time::Real() >= scan.nextAddressCheck)
        Scan(*std::exchange(scan.pendingCount, std::nullopt));
}

void LocalScanManager::AddIpToManualScan(const QString& ip)
{
    // Moving the address puts it ahead of the automatic ones and keeps it from being probed twice.
    scan.autoIps.removeOne(ip);
    if (!scan.manualIps.contains(ip))
        scan.manualIps << ip;
}

bool LocalScanManager::ScanActive()
{
    return scan.isActive;
}

int LocalScanManager::GetScanCount()
{
    return static_cast<int>(scan.probes.size());
}

float LocalScanManager::GetScanProgress()
{
    // Before the first scan there is nothing to divide by. Otherwise, 50 addresses left of 200
    // give 75.
    if (scan.startCount == 0)
        return 100.0f;
    return (1.0f - static_cast<float>(scan.autoIps.size()) / static_cast<float>(scan.startCount)) * 100.0f;
}

std::vector<std::shared_ptr<const LocalScanner>> LocalScanManager::GetActiveScanners()
{
    return {scan.probes.begin(), scan.probes.end()};
}

Result LocalScanManager::GetResultByMac(const QString& mac)
{
    const auto found = scan.cache.find(mac);
    // A result that is too old is not returned, but it stays in the cache, and `GetAllResults`
    // still lists it.
    if (found == scan.cache.end() || !found->second->CheckTime())
        return nullptr;
    DebugEx::Log("Return from cache: " + JsonEx::ToText(ToJson(*found->second)) +
                 ". TimeDelta: " + Numbers::ToText(found->second->Age()));
    return found->second;
}

std::vector<Result> LocalScanManager::GetAllResults()
{
    std::vector<Result> results;
    for (const auto& [mac, result] : scan.cache)
        results.push_back(result);
    // The highest `time` comes first; equal times keep the MAC order of the map.
    std::ranges::stable_sort(results, std::greater(), &ScanResult::time);
    return results;
}

void LocalScanManager::DeleteFromCache(const QString& mac)
{
    scan.cache.erase(mac);
}

void LocalScanManager::Reset()
{
    // A running scan goes on, and a device it finds after this is announced as new again.
    scan.cache.clear();
}
