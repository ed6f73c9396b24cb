#pragma once

class QWebSocket;

namespace Standin {

struct Backend;

/// Answers each status command on `socket` with what the table "devices" knows of that MAC.
void ServeDeviceLookup(Backend& backend, QWebSocket& socket);

} // namespace Standin
