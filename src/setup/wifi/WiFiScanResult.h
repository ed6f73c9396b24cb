#pragma once

#include "engine/core/Callback.h"
#include "foundation/json/Json.h"

/// A WiFi network as the platform reports it. In the wizard's device list it is an abacus.
struct WiFiScanResult
{
    /// Names that the devices keep for themselves, so a home network cannot have them.
    static inline const QStringList blockNames{"ekelinta", "ekelinta-l", "ekelinta1", "ekelinta2"};
    static bool CheckSsid(const QString& ssid) { return !blockNames.contains(ssid); }

    /// The name without the quotes that Android puts around it.
    QString GetSsid() const;
    bool IsValidName() const { return CheckSsid(GetSsid()); }
    /// "wpa3", "wpa2", "wpa", "wep" or "none".
    QString GetWifiType() const;
    /// The devices cannot join such a network.
    bool Is5G() const;
    /// The access point of an abacus that waits to be set up.
    bool IsAbacus() const { return SSID.startsWith("e-kelinta"); }

    bool operator==(const WiFiScanResult&) const = default;

    QString SSID;
    QString capabilities;
    QString mac;
    /// In MHz; 0 when the platform does not tell.
    int frequency = 0;
    std::optional<bool> isNetwork5gHz;
    /// Of a device that was found on the home network.
    QString ip;

    JSON_RECORD(WiFiScanResult, SSID, capabilities, mac, frequency, isNetwork5gHz)
};

using WiFiNetworks = std::vector<WiFiScanResult>;
/// Told the networks found, or nothing when the platform could not look.
using WiFiScanCallback = Callback<const std::optional<WiFiNetworks>&>;
using WiFiNetworkCallback = Callback<const std::optional<WiFiScanResult>&>;
