#pragma once

#include "setup/wifi/WiFiScanResult.h"

/// The WiFi networks around a scripted phone or computer, and the one that it is on.
struct Airwaves
{
    struct Network
    {
        WiFiScanResult seen;
        QString password;
        std::function<void()> onJoined;
    };

    void Add(const WiFiScanResult& seen, const QString& password = {}, const std::function<void()>& onJoined = {})
    {
        networks.push_back({seen, password, onJoined});
    }

    const Network* Find(const QString& ssid) const
    {
        const auto found = std::ranges::find(networks, ssid, [](const Network& one) { return one.seen.SSID; });
        return found == networks.end() ? nullptr : &*found;
    }

    /// Without a password, as to a network that the machine knows already.
    bool Join(const QString& ssid, const std::optional<QString>& password)
    {
        joins << ssid;
        const Network* network = Find(ssid);
        if (!network || (password && *password != network->password))
            return false;
        joined = ssid;
        if (network->onJoined)
            network->onJoined();
        return true;
    }

    QString ScanJson() const
    {
        Json list = Json::array();
        for (const Network& network : networks)
            list.push_back(JsonEx::From(network.seen));
        return JsonEx::ToText(list);
    }

    std::vector<Network> networks;
    QString joined;
    /// Every attempt, in order.
    QStringList joins;
    int scans = 0;
};
