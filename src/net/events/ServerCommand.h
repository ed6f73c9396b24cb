#pragma once

#include "foundation/json/Json.h"

struct ScanResult;

enum class ServerCommandType { status = 0 };

/// A question to the lookup server, which knows where each device was last seen.
struct ServerCommand
{
    QString ToJson() const;

    ServerCommandType cmd = ServerCommandType::status;
    QString mac;
};

/// Where a device is, as the lookup server or a scan of the local network tells it.
struct ServerStatusCommand
{
    QString studentId;
    QString mac;
    QString number;
    qint64 last_seen = 0;
    int wifi_level = 0;
    int battery_level = 0;
    /// The local address, gateway and net mask.
    QString lIP;
    QString lGw;
    QString lNm;
    QString nameplate;
    QString sticker;
    /// The scan that found it, with its open socket.
    std::shared_ptr<ScanResult> localScan;

    JSON_RECORD(ServerStatusCommand, studentId, mac, number, last_seen, wifi_level, battery_level, lIP, lGw, lNm,
                nameplate, sticker)
};
