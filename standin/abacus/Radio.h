#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QWebSocketServer>

#include <vector>

namespace Standin {

/// The device's websocket server. It knows nothing of what the messages mean.
class Radio : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QWebSocket>)

public:
    static constexpr quint16 Port = 8081;

    Radio();
    ~Radio() override;

    bool Listen(const QHostAddress& address);
    void StopListening() { _listener.close(); }
    bool IsListening() const { return _listener.isListening(); }
    QString Error() const { return _listener.errorString(); }

    const std::vector<QWebSocket*>& Peers() const { return _peers; }
    void Send(QWebSocket* peer, const QByteArray& message);
    /// Cuts every connection without a closing handshake, as a loss of power does.
    void DropAll();

signals:
    void Opened(QWebSocket* peer);
    void Received(QWebSocket* peer, const QByteArray& message);
    void Closed(QWebSocket* peer);

private:
    void Adopt(QWebSocket* peer);
    void Drop(QWebSocket* peer);

    QTcpServer _listener;
    QWebSocketServer _server{QString(), QWebSocketServer::NonSecureMode};
    std::vector<QWebSocket*> _peers;
};

} // namespace Standin
