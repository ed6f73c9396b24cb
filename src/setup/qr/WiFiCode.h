#pragma once

#include <QString>

#include <optional>

/// What the QR code on a router's sticker says: "WIFI:T:WPA;S:name;P:password;;".
struct WiFiCode
{
    /// Empty for any other text.
    static std::optional<WiFiCode> Parse(const QString& text);

    QString ssid;
    QString password;
    QString security;
};
