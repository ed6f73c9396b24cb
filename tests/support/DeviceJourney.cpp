/*
 * Puts simulated abacuses on loopback addresses and takes one through saving, choosing and
 * scanning until a game can use it.
 */
#include "tests/support/DeviceJourney.h"

#include "device/EKManager.h"
#include "device/discovery/EKScanner.h"
#include "device/link/EKelinta.h"
#include "device/registry/EKConfig.h"
#include "device/registry/EKelintasDB.h"

Standin::Abacus& DeviceJourney::AddAbacus(std::optional<int> host)
{
    constexpr int FirstHost = 3;
    const int index = static_cast<int>(abacuses.size());
    const QString address = QString("127.77.0.%1").arg(host.value_or(FirstHost + index));
    // The last part is hexadecimal: the tenth device ends in 0A.
    const QString mac = QString("02-AB-AC-05-00-%1").arg(index + 1, 2, 16, QChar('0')).toUpper();
    Standin::Abacus& abacus = *abacuses.emplace_back(std::make_unique<Standin::Abacus>(address, mac, clock));
    EXPECT_TRUE(abacus.IsListening()) << abacus.ListenError().toStdString();
    return abacus;
}

void DeviceJourney::UseAbacus(Standin::Abacus& abacus)
{
    EKelintasDB::SaveNewEA(abacus.Mac(), {}, abacus.Address().toString());
    EKConfig::SetLastConfig(abacus.Mac());
    EKConfig::SetEKelintaOn(true);
    EKScanner::ScanAll();
    ASSERT_TRUE(RunUntil([&] { return IsReady(abacus); }));
}

bool DeviceJourney::IsReady(const Standin::Abacus& abacus)
{
    // There may be no link yet while the scan is running, so that is tested first.
    const auto link = EKManager::I()->GetByMac(abacus.Mac());
    return link && link->IsConnected() && link->TimeSynched && link->digits >= 0 && abacus.IsAssigned();
}
