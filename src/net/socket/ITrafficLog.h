#pragma once

#include "foundation/log/WSLogType.h"
#include "net/NetFwd.h"

#include <QString>

/// The device traffic log, which leaves out repeated lines and feeds the device monitor.
class ITrafficLog
{
public:
    virtual ~ITrafficLog() = default;

    /// `socket` may be null. Without `needEngineLog` the line goes to the monitor only.
    virtual void LogTraffic(const WebSocketEx* socket, const QString& message, WSLogType type, bool needEngineLog) = 0;
    virtual void LogReceive(const WebSocketEx* socket, const QString& title, const QString& message) = 0;
    /// Forgets the last lines of the address's host, so that those of its next connection are printed.
    virtual void ResetWebsocketLogs(const QString& url) = 0;
};

/// Writes to the traffic log, or to the plain log while there is no device manager.
namespace TrafficLog {

void Write(const WebSocketEx* socket, const QString& message, WSLogType type = WSLogType::Normal,
           bool needEngineLog = true);
void Received(const WebSocketEx* socket, const QString& title, const QString& message);

} // namespace TrafficLog
