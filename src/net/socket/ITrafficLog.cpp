#include "net/socket/ITrafficLog.h"

#include "engine/core/Singleton.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/StringEx.h"

void TrafficLog::Write(const WebSocketEx* socket, const QString& message, WSLogType type, bool needEngineLog)
{
    if (auto* log = Singleton<ITrafficLog>::I())
        log->LogTraffic(socket, message, type, needEngineLog);
    else if (needEngineLog && type == WSLogType::Error)
        DebugEx::LogError(message);
    else if (needEngineLog && type == WSLogType::Warning)
        DebugEx::LogWarning(message);
    else if (needEngineLog)
        DebugEx::Log(message);
}

void TrafficLog::Received(const WebSocketEx* socket, const QString& title, const QString& message)
{
    if (auto* log = Singleton<ITrafficLog>::I())
        log->LogReceive(socket, title, message);
    else
        DebugEx::Log(StringEx::AddLogType(message, WSLogType::Received));
}
