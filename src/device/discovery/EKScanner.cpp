/*
 * Drives the search for saved devices from the frame loop. A pass runs from `ScanAll` through
 * `LookFor` to `UtilsApi`, and the answer comes back to `OnEkelintaFound`, which asks `EKManager`
 * for a link. Devices that already have a link are not looked up, so repeated passes only fill the
 * gaps.
 */
#include "device/discovery/EKScanner.h"

#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/discovery/LocalScanManager.h"
#include "device/discovery/UtilsApi.h"
#include "device/link/EKDebug.h"
#include "device/link/EKelinta.h"
#include "device/registry/EKConfig.h"
#include "device/registry/EKelintasDB.h"
#include "engine/core/Time.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/testing/TestHelper.h"

void EKScanner::OnFrame()
{
    // Comes before the early return, so a scan that is waiting for an address can start even when
    // no pass is wanted.
    LocalScanManager::Update();

    const bool isWanted = IsWanted();
    // The exchange stores the new state, so each branch runs once per change. The stored state
    // begins as false, so the first wanted frame scans at once.
    if (std::exchange(_wasWanted, isWanted) != isWanted) {
        if (isWanted) {
            _timer = 0.0f;
            ScanAll();
        } else {
            StopScan();
        }
    }
    if (!isWanted && !_ignoreUserAuth)
        return;
    _timer += Time::Delta();
    if (_timer >= timeToScan) {
        _timer = 0.0f;
        ScanAll();
    }
}

bool EKScanner::IsWanted() const
{
    const auto* user = Session::I();
    // No session at all counts as wanted; a guest's session does not, unless `noWaitUser` is set
    // in test mode.
    return !user || !user->IsGuest() || (noWaitUser && TestHelper::IsTestMode());
}

void EKScanner::ScanAll()
{
    if (!I() || !EKManager::I() || !EKConfig::EKelintaOn())
        return;
    if (Session::IS_TEACHER_APP()) {
        for (const auto& device : EKelintasDB::GetEkelintas())
            I()->LookFor(*device);
    } else if (const auto device = EKConfig::LastConfig()) {
        I()->LookFor(*device);
    }
}

void EKScanner::LookFor(const EkelintaStore& device) const
{
    const auto link = EKManager::I()->GetByMac(device.mac);
    // A linked device is never looked up here, however long it is silent; with the default of 30
    // seconds, 29 go unmentioned.
    if (!link)
        UtilsApi::GetEKelintaIP(device.mac, device.ip, &OnEkelintaFound);
    else if (link->LastActiveSeconds() >= timeToReset)
        EKDebug::LogWarning(*link, Numbers::ToText(timeToReset) + " inactive");
}

void EKScanner::ForceScanAll()
{
    if (EKScanner* scanner = I()) {
        scanner->_ignoreUserAuth = true;
        // A full timer makes the next frame pass the limit; that pass empties it, and the usual
        // interval follows.
        scanner->_timer = scanner->timeToScan;
    }
}

void EKScanner::StopScan()
{
    if (EKManager::I())
        EKManager::I()->DisconnectAll();
}

void EKScanner::OnEkelintaFound(const std::optional<ServerStatusCommand>& found)
{
    if (!found)
        return;
    DebugEx::Log("Found: " + found->mac + '(' + found->lIP + ')');
    // The link may have been made, or the manager may have gone, between the question and this
    // answer.
    if (!found->mac.isEmpty() && EKManager::I() && !EKManager::I()->GetByMac(found->mac))
        EKManager::I()->ConnectByScanResult(*found);
}

bool EKScanner::ScanMode()
{
    return Session::IS_SCHOOL_APP();
}
