#pragma once

#include "foundation/log/WSLogType.h"
#include "net/NetFwd.h"
#include "net/socket/SocketEvents.h"

#include <QString>

#include <utility>

class EKelinta;
struct EKelintaBaseResponse;

/// The log of what passes over the device and server sockets. The application's log is spared repeats and the lines of
/// inactive links; the device manager's `OnLogMessage` gets every line of a socket.
namespace EKDebug {

/// `socket` may be null.
void Log(const WebSocketEx* socket, const QString& message, WSLogType type, bool needEngineLog = true,
         bool useActiveOnlySettings = true);
void Log(const EKelinta& link, const QString& message);
void LogWarning(const EKelinta& link, const QString& message);
void LogError(const EKelinta& link, const QString& message);

void LogReceive(const WebSocketEx* socket, const QString& title, const QString& message);
/// A parsed frame; `link` is null for one that a probe received.
void LogReply(const EKelinta* link, const EKelintaBaseResponse& reply, const MessageEventArgs& message);
/// Leaves out the bytes of a frame that holds a password. Returns whether the line was due to be printed.
bool LogSend(const WebSocketEx& socket, const EKelintaRequest& request, const QString& customMsg = {},
             bool force = false);

/// The frame's kind, and its bytes in hexadecimal and Base64.
QString RawText(const QByteArray& frame);

/// False when `message` is the last text that was logged under the key for this socket's host.
bool CheckLogNeeded(const WebSocketEx& socket, const QString& key, const QString& message);
void ResetWebsocketLogs(const QString& url);

} // namespace EKDebug

struct EKDebugHelper
{
    /// A switch for tests that clears itself when read.
    static bool ForceNtpTime() { return std::exchange(forceNtpTime, false); }

    static inline bool forceNtpTime = false;
};
