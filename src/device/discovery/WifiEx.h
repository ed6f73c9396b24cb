#pragma once

#include <QStringList>

/// Where this machine is on the network.
namespace WifiEx {

/// An iPhone's personal hotspot, which has only 14 hosts.
inline const QString HotspotNetwork = "172.20.10.";

/// Its IPv4 addresses: the one of its route out first, then those of its adapters. Virtual machines' adapters count
/// only when there are no others, and an iPhone's adapters only on its hotspot.
QStringList GetIP();

/// False on a device's own access point and with nothing but loopback: no other device can be found from there.
bool CanScanFrom(const QStringList& addresses);

} // namespace WifiEx
