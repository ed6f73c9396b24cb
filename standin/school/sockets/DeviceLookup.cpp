/*
 * Answers text messages on a websocket with one row of the devices table as JSON. Only a command
 * whose cmd is "status" gets a reply; other text, malformed JSON included, is passed over in
 * silence.
 */
#include "standin/school/sockets/DeviceLookup.h"

#include "standin/school/store/Backend.h"

#include <QWebSocket>

namespace Standin {
namespace {

Json StatusOf(Backend& backend, const QString& mac)
{
    const Json device = backend.database.Row(
        "SELECT mac, number, nameplate, sticker, address AS lIP, ? AS last_seen FROM devices WHERE mac = ?",
        {backend.clock.Now().toMSecsSinceEpoch(), mac});
    // An unknown MAC still gets a reply, which holds just the MAC that was asked for.
    return device.is_null() ? Json{{"mac", mac.toStdString()}} : device;
}

} // namespace

void ServeDeviceLookup(Backend& backend, QWebSocket& socket)
{
    // The lambda keeps references, so `backend` must outlive the socket.
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [&backend, &socket](const QString& text) {
        const Json command = ParseJson(text.toUtf8());
        if (MemberOf(command, "cmd") == "status")
            socket.sendTextMessage(JsonText(StatusOf(backend, TextOf(MemberOf(command, "mac")))));
    });
}

} // namespace Standin
