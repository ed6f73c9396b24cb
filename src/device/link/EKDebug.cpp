/*
 * Builds the text of log lines about socket traffic and decides which of them reach the
 * application's log. `LogReceive` and `LogSend` compare a line with the last one under its kind or
 * tag and pass the verdict to `Log` as `needEngineLog`; for the other types `Log` makes that
 * comparison itself. The memory of last texts is shared by all sockets of one host, and
 * `ResetWebsocketLogs` empties it for that host. Whatever the verdict, a line with a socket still
 * goes to the manager, if there is one.
 */
#include "device/link/EKDebug.h"

#include "device/EKManager.h"
#include "device/link/EKelinta.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "net/socket/WebSocketEx.h"
#include "net/testing/TestHelper.h"

namespace {

/// The last text under each key, by host.
QHash<QString, QHash<QString, QString>> latestLogs;

QString HexOf(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex('-').toUpper());
}

EKelinta* LinkOf(const WebSocketEx* socket)
{
    return socket ? dynamic_cast<EKelinta*>(socket->ekelinta()) : nullptr;
}

// Without a manager, repeats are held back.
bool PrintsOnlyChanges()
{
    return !EKManager::I() || EKManager::I()->onlyChangedEventsInLogs;
}

// A null link is not muted, so lines of sockets that belong to no `EKelinta` pass. `TestLog`
// overrides the muting, and a missing manager counts as muting.
bool IsMuted(const EKelinta* link)
{
    const bool mutesInactive = !EKManager::I() || EKManager::I()->notShowInactiveEkelintaInlog;
    return !TestHelper::TestLog && mutesInactive && link && !link->IsActive();
}

QString Marked(const QString& message, WSLogType type)
{
    switch (type) {
    case WSLogType::Send:
    case WSLogType::Received: return StringEx::AddLogType(message, type);
    case WSLogType::Warning: return StringEx::AddColorTag(message, Colors::Goldenrod, true);
    case WSLogType::Error: return StringEx::AddColorTag(message, Colors::IndianRed, true);
    default: return message;
    }
}

void Print(const QString& text, WSLogType type)
{
    if (type == WSLogType::Error)
        DebugEx::LogError(text);
    else if (type == WSLogType::Warning)
        DebugEx::LogWarning(text);
    else
        DebugEx::Log(text);
}

} // namespace

void EKDebug::Log(const WebSocketEx* socket, const QString& message, WSLogType type, bool needEngineLog,
                  bool useActiveOnlySettings)
{
    // Indexed by the numeric value of `type`, so the order must follow `WSLogType`. The names also
    // serve as keys, which keeps a warning from hiding an error with the same text.
    static const QStringList TypeNames{"Normal", "Send", "Received", "Warning", "Error"};
    EKelinta* link = LinkOf(socket);
    bool prints = needEngineLog && !(useActiveOnlySettings && IsMuted(link));
    // Send and Received lines were already compared under their own key by `LogSend` and
    // `LogReceive`. A line that is held back before this point is not recorded, so it does not
    // make a later equal line look like a repeat.
    if (prints && socket && type != WSLogType::Send && type != WSLogType::Received)
        prints = CheckLogNeeded(*socket, TypeNames[static_cast<int>(type)], message);

    const QString text = Marked(message, type);
    if (prints)
        Print(text, type);
    if (socket && EKManager::I())
        EKManager::I()->OnLogMessage(link, type, text);
}

// Before the first connection `Socket()` is null. The line is then printed without the mute or
// repeat checks, and the manager is not told.
void EKDebug::Log(const EKelinta& link, const QString& message)
{
    Log(link.Socket(), message, WSLogType::Normal);
}

void EKDebug::LogWarning(const EKelinta& link, const QString& message)
{
    Log(link.Socket(), message, WSLogType::Warning);
}

void EKDebug::LogError(const EKelinta& link, const QString& message)
{
    Log(link.Socket(), message, WSLogType::Error);
}

void EKDebug::LogReceive(const WebSocketEx* socket, const QString& title, const QString& message)
{
    // The comparison comes first so that the text is recorded even when repeats are printed too.
    const bool isNew = !socket || CheckLogNeeded(*socket, title, message);
    Log(socket, message, WSLogType::Received, isNew || !PrintsOnlyChanges());
}

void EKDebug::LogReply(const EKelinta* link, const EKelintaBaseResponse& reply, const MessageEventArgs& message)
{
    const QString kind = ToString(reply.dataId);
    const QString status = StringEx::AddColorTag(EKProtocol::NameOf(reply.Status()), Colors::DarkGreen, true);
    const Json socketMessage{{"Data", message.Data},
                             {"RawData", QString::fromLatin1(message.RawData.toBase64())},
                             {"IsBinary", message.IsBinary}};
    LogReceive(link ? link->Socket() : nullptr, kind,
               QString("Ekelinta(%1) say: %2 (0x%3) (%4) %5\nMessageEventArgs:%6\n%7")
                   .arg(link ? link->Title() : QString(), kind, QString::number(static_cast<int>(reply.dataId)), status,
                        StringEx::ToJson(reply.ToJson()), StringEx::ToJson(socketMessage), RawText(message.RawData)));
}

bool EKDebug::LogSend(const WebSocketEx& socket, const EKelintaRequest& request, const QString& customMsg, bool force)
{
    // `force` short-circuits the comparison, so a forced line is not recorded as the latest. Only
    // `DebugData` is compared: a change in `customMsg` alone still counts as a repeat.
    const bool prints = force || CheckLogNeeded(socket, request.tag, request.DebugData) || !PrintsOnlyChanges();
    QString text = customMsg + ' ' + request.tag;
    if (const EKelinta* link = LinkOf(&socket)) {
        text += " (" + link->Title() + "): ";
        if (!request.holdsSecret)
            text += HexOf(request.rawData) + "\nBase64: " + request.rawData.toBase64();
    } else {
        text = request.urlHost + text + ": " + request.data;
    }
    Log(&socket, text + "\n\n" + request.DebugData, WSLogType::Send, prints);
    return prints;
}

QString EKDebug::RawText(const QByteArray& frame)
{
    const DataId kind = EKelintaBaseResponse::GetDataId(QByteArrayView(frame));
    return QString("Raw: %1(0x%2): %3\n%4")
        .arg(ToString(kind), QString::number(static_cast<int>(kind), 16).toUpper(), HexOf(frame),
             QString::fromLatin1(frame.toBase64()));
}

bool EKDebug::CheckLogNeeded(const WebSocketEx& socket, const QString& key, const QString& message)
{
    // A missing entry is created empty, so an empty first message counts as a repeat. The texts A,
    // A, B, A under one key give true, false, true, true, because only the latest is kept.
    QString& latest = latestLogs[socket.Host()][key.isEmpty() ? "default" : key];
    return std::exchange(latest, message) != message;
}

void EKDebug::ResetWebsocketLogs(const QString& url)
{
    // The URL needs its scheme: a bare address parses as a path, its host is empty and nothing of
    // the device's is removed.
    latestLogs.remove(QUrl(url).host());
}
