#include "standin/school/wire/WebServer.h"

#include <QSslSocket>
#include <QWebSocket>

#include <stdexcept>

namespace Standin {

WebServer::WebServer(quint16 port, const QSslConfiguration& tls, HttpConnection::Handler onRequest,
                     SocketHandler onSocket)
{
    _listener.setSslConfiguration(tls);
    // The default limit runs on real time, which a busy test machine can exceed.
    _listener.setHandshakeTimeout(std::numeric_limits<int>::max());
    _upgrader.setHandshakeTimeout(-1);

    QObject::connect(&_listener, &QSslServer::startedEncryptionHandshake,
                     [](QSslSocket* socket) { socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    QObject::connect(&_listener, &QTcpServer::pendingConnectionAvailable, [this, onRequest = std::move(onRequest)] {
        while (QTcpSocket* socket = _listener.nextPendingConnection())
            new HttpConnection(*socket, onRequest);
    });
    QObject::connect(&_upgrader, &QWebSocketServer::newConnection, [this, onSocket = std::move(onSocket)] {
        while (QWebSocket* socket = _upgrader.nextPendingConnection()) {
            socket->setParent(&_webSockets);
            QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            onSocket(*socket);
        }
    });

    if (!_listener.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(QString("Port %1: %2").arg(port).arg(_listener.errorString()).toStdString());
}

WebServer::~WebServer()
{
    _listener.close();
    for (QWebSocket* socket : _webSockets.findChildren<QWebSocket*>())
        socket->abort();
}

void WebServer::Upgrade(HttpConnection& connection)
{
    _upgrader.handleConnection(&connection.Release());
}

int WebServer::WaitingRequests() const
{
    const auto connections = _listener.findChildren<HttpConnection*>();
    return static_cast<int>(
        std::count_if(connections.begin(), connections.end(), std::mem_fn(&HttpConnection::IsWaiting)));
}

void WebServer::Flush()
{
    for (QSslSocket* socket : _listener.findChildren<QSslSocket*>() + _webSockets.findChildren<QSslSocket*>()) {
        if (socket->isEncrypted())
            socket->flush();
    }
}

} // namespace Standin
