#include "standin/abacus/Radio.h"

#include <QTcpSocket>
#include <QWebSocket>

namespace Standin {

Radio::Radio()
{
    connect(&_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = _listener.nextPendingConnection()) {
            // Otherwise the second of two small frames waits in real time, which is an age on a test's clock.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            socket->setParent(&_server);
            _server.handleConnection(socket);
        }
    });
    connect(&_server, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* peer = _server.nextPendingConnection())
            Adopt(peer);
    });
}

Radio::~Radio()
{
    blockSignals(true);
    DropAll();
}

bool Radio::Listen(const QHostAddress& address)
{
    _listener.close();
    return _listener.listen(address, Port);
}

void Radio::Send(QWebSocket* peer, const QByteArray& message)
{
    peer->sendBinaryMessage(message);
    peer->flush();
}

void Radio::DropAll()
{
    while (!_peers.empty())
        Drop(_peers.back());
}

void Radio::Adopt(QWebSocket* peer)
{
    peer->setParent(this);
    _peers.push_back(peer);
    connect(peer, &QWebSocket::binaryMessageReceived, this,
            [this, peer](const QByteArray& message) { emit Received(peer, message); });
    connect(peer, &QWebSocket::disconnected, this, [this, peer] { Drop(peer); });
    emit Opened(peer);
}

void Radio::Drop(QWebSocket* peer)
{
    std::erase(_peers, peer);
    peer->disconnect(this);
    peer->abort();
    peer->deleteLater();
    emit Closed(peer);
}

} // namespace Standin
