#include "device/discovery/MacFinder.h"

#include "device/discovery/LocalScanManager.h"
#include "device/registry/EKelintasDB.h"
#include "foundation/log/DebugEx.h"

void MacFinder::Find(const QString& mac, Answer callback, const QString& firstScanIp)
{
    _mac = mac;
    _callback = std::move(callback);
    if (const auto known = LocalScanManager::GetResultByMac(mac)) {
        known->websocket.reset();
        OnFound(known);
        return;
    }
    LocalScanManager::macFinders[mac] = shared_from_this();
    LocalScanManager::Scan(LocalScanManager::AutomaticCount, firstScanIp);
}

void MacFinder::FindIP(const QString& mac, Answer callback, const ServerStatusCommand& serverStatus)
{
    _serverIp = serverStatus.lIP;
    _number = serverStatus.number;
    Find(mac, std::move(callback), _serverIp);
}

void MacFinder::OnFound(const std::shared_ptr<ScanResult>& result)
{
    if (result->MAC != _mac)
        return;
    DebugEx::Log("MacFinder OnFound: " + _mac);
    DeInit();
    Report(_mac, result);
}

void MacFinder::OnEnd()
{
    const auto results = LocalScanManager::GetAllResults();
    if (const auto stale = std::ranges::find(results, _mac, &ScanResult::MAC); stale != results.end())
        Report({}, *stale);
    else if (!_serverIp.isEmpty())
        _callback(ServerStatusCommand{.number = _number, .lIP = _serverIp});
    else
        _callback(std::nullopt);
}

void MacFinder::DeInit() const
{
    LocalScanManager::macFinders.erase(_mac);
}

void MacFinder::Report(const QString& mac, const std::shared_ptr<ScanResult>& result) const
{
    const ServerStatusCommand answer{.mac = mac, .number = _number, .lIP = result->Ip, .localScan = result};
    EKelintasDB::UpdateIp(_mac, answer);
    _callback(answer);
}
