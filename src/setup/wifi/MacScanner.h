#pragma once

#include "engine/platform/Platform.h"

#include <stdexcept>

namespace EKelintaWiFi::WiFiHelpers {

/// This machine's first IPv4 address.
class MacScanner
{
public:
    /// Despite its name, the machine's own address.
    static std::optional<QString> NetworkGateway()
    {
        const std::vector<QHostAddress> addresses = Platform::LocalAddresses();
        return addresses.empty() ? std::nullopt : std::optional(addresses.front().toString());
    }

    static QString GetLocalIPAddress()
    {
        if (const auto address = NetworkGateway())
            return *address;
        throw std::runtime_error("No network adapters with an IPv4 address in the system!");
    }
};

} // namespace EKelintaWiFi::WiFiHelpers
