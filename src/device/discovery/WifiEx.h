#pragma once

#include <QStringList>

/// Where this machine is on the network.
namespace WifiEx {

/// Its IPv4 addresses as the platform reports them. Virtual machines' adapters count only when there are no others.
QStringList GetIP();

/// False on a device's own access point and with nothing but loopback: no other device can be found from there.
bool CanScanFrom(const QStringList& addresses);

} // namespace WifiEx
