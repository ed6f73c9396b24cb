#include "device/discovery/WifiEx.h"

#include "engine/platform/Platform.h"

#include <QNetworkInterface>

namespace {

const QStringList vmMacs{"00:05:69", "00:0C:29", "00:50:56", "00:1C:42",
                         "00:03:FF", "00:0F:4B", "00:16:3E", "08:00:27"};

QList<QHostAddress> VirtualMachineAddresses()
{
    QList<QHostAddress> addresses;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (!vmMacs.contains(adapter.hardwareAddress().left(vmMacs.front().size())))
            continue;
        for (const QNetworkAddressEntry& entry : adapter.addressEntries())
            addresses << entry.ip();
    }
    return addresses;
}

} // namespace

QStringList WifiEx::GetIP()
{
    const QList<QHostAddress> ignored = VirtualMachineAddresses();
    // Of its own networks, an iPhone looks only on its personal hotspot.
    const bool onlyHotspot = Platform::Current() == Platform::Kind::IOS;
    QStringList real;
    if (const QHostAddress route = Platform::RouteAddress(); !route.isNull())
        real << route.toString();
    QStringList virtualOnes;
    for (const QHostAddress& address : Platform::LocalAddresses()) {
        const QString text = address.toString();
        if (!onlyHotspot || text.startsWith(HotspotNetwork))
            (ignored.contains(address) ? virtualOnes : real) << text;
    }
    return real.isEmpty() ? virtualOnes : real;
}

bool WifiEx::CanScanFrom(const QStringList& addresses)
{
    const auto allBeginWith = [&](const char* prefix) {
        return std::ranges::all_of(addresses, [prefix](const QString& address) { return address.startsWith(prefix); });
    };
    return !allBeginWith("192.168.77.1") && !allBeginWith("127.0.0.1");
}
