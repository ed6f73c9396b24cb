#pragma once

#include "standin/school/wire/HttpConnection.h"

#include <QSslConfiguration>
#include <QSslServer>
#include <QWebSocketServer>

#include <functional>

namespace Standin {

/// Serves https and wss on one loopback port. Destroying it cuts every connection.
class WebServer
{
public:
    /// Gets each opened websocket, which is deleted when it closes.
    using SocketHandler = std::function<void(QWebSocket&)>;

    /// Port 0 picks a free one. Throws std::runtime_error when the port is taken.
    WebServer(quint16 port, const QSslConfiguration& tls, HttpConnection::Handler onRequest, SocketHandler onSocket);
    ~WebServer();

    quint16 Port() const { return _listener.serverPort(); }

    /// Accepts the websocket request that waits on `connection`.
    void Upgrade(HttpConnection& connection);

    int WaitingRequests() const;

    /// Writes out what has been sent, without waiting for the event loop.
    void Flush();

private:
    QSslServer _listener;
    QWebSocketServer _upgrader{"school", QWebSocketServer::NonSecureMode};
    /// Destroyed first, while the sockets that it writes its farewells to still exist.
    QObject _webSockets;
};

} // namespace Standin
