#include "net/socket/SocketClient.h"

#include "net/rest/ApiHelper.h"
#include "net/web/NetworkRoot.h"
#include "net/web/Tls.h"

#include <QFileInfo>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QWebSocket>

namespace {

/// Any host of the local network may answer a probe; none has that much to say.
constexpr quint64 LargestMessage = 16 << 20;

QString Origin(Utils::CallSite site)
{
    return QString("  at %1 (%2:%3)").arg(site.function, QFileInfo(site.file).fileName()).arg(site.line);
}

} // namespace

SocketClient::SocketClient(const QString& url, QStringList protocols) : _url(url), _protocols(std::move(protocols)) {}

SocketClient::~SocketClient()
{
    Release(CloseEventArgs::Normal);
}

void SocketClient::ConnectAsync()
{
    if (!IsClosed())
        return;
    if (_retryCount > _maxRetryCount) {
        _retryCount = 0;
        Fail("A series of reconnecting has failed.");
        return;
    }
    ++_retryCount;

    _socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, NetworkRoot());
    _socket->setMaxAllowedIncomingMessageSize(LargestMessage);
    if (_url.scheme() == u"wss") {
        QSslConfiguration tls = Tls::Configuration();
        tls.setProtocol(EnabledSslProtocols);
        _socket->setSslConfiguration(tls);
    }
    ListenTo(*_socket);

    QNetworkRequest request(_url);
    if (!_protocols.isEmpty())
        request.setRawHeader("Sec-WebSocket-Protocol", _protocols.join(", ").toUtf8());
    _closingFrameSeen = false;
    _opening.emplace();
    _openingLimit = ApiHelper::StartRoutine(LimitOpening());
    _socket->open(request);
}

void SocketClient::ListenTo(QWebSocket& socket)
{
    connect(&socket, &QWebSocket::connected, this, &SocketClient::OnConnected);
    connect(&socket, &QWebSocket::aboutToClose, this, [this] { _closingFrameSeen = true; });
    connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        Post([this, text] { emit Received({text, text.toUtf8(), false}); });
    });
    connect(&socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& bytes) {
        Post([this, bytes] { emit Received({{}, bytes, true}); });
    });

    // Qt reports the end of a connection and its cause in either order, so both are looked at a moment later.
    const auto lost = [this, source = QPointer(&socket)] {
        Post([this, source] {
            if (source && source == _socket)
                OnLost();
        });
    };
    connect(&socket, &QWebSocket::disconnected, this, lost);
    connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, lost);
}

Routine SocketClient::LimitOpening()
{
    co_await RealSeconds(TcpConnectTimeout);
    const auto* tcp = _socket->findChild<QTcpSocket*>();
    if (tcp && tcp->state() == QAbstractSocket::ConnectedState)
        co_await RealSeconds(WaitTime);
    Fail(TimedOutText);
}

void SocketClient::OnConnected()
{
    _isOpen = true;
    _retryCount = 0;
    EndOpening();
    Post([this] { emit Opened(); });
}

void SocketClient::OnLost()
{
    if (!_isOpen) {
        Fail(_socket->errorString());
    } else if (_closingFrameSeen) {
        Finish({static_cast<quint16>(_socket->closeCode()), _socket->closeReason()});
    } else {
        Post([this, cause = _socket->errorString(), origin = Origin(Utils::CallSite::Here())] {
            emit Logged(LogLevel::Warn, cause, origin);
        });
        Finish({CloseEventArgs::Abnormal, _socket->errorString()});
    }
}

void SocketClient::Close(quint16 code)
{
    if (!IsClosed())
        Finish({code, {}});
}

void SocketClient::SendAsync(const QString& text, Callback<bool> completed)
{
    const bool sent = _isOpen && _socket->sendTextMessage(text) >= text.size();
    Post([completed, sent] { completed(sent); });
}

void SocketClient::SendAsync(const QByteArray& bytes, Callback<bool> completed)
{
    const bool sent = _isOpen && _socket->sendBinaryMessage(bytes) == bytes.size();
    Post([completed, sent] { completed(sent); });
}

void SocketClient::Fail(const QString& message, Utils::CallSite site)
{
    Post([this, message, origin = Origin(site)] { emit Logged(LogLevel::Error, message, origin); });
    Post([this, message] { emit Failed({message}); });
    Finish({CloseEventArgs::Abnormal, message});
}

void SocketClient::Finish(const CloseEventArgs& close)
{
    Release(close.Code);
    Post([this, close] { emit Closed(close); });
}

void SocketClient::Release(quint16 code)
{
    EndOpening();
    if (!_socket)
        return;
    _socket->disconnect(this);
    if (std::exchange(_isOpen, false) && _socket->state() == QAbstractSocket::ConnectedState)
        _socket->close(static_cast<QWebSocketProtocol::CloseCode>(code));
    else
        _socket->abort();
    _socket->deleteLater();
    _socket.clear();
}

void SocketClient::EndOpening()
{
    _opening.reset();
    _openingLimit.Stop();
}

void SocketClient::Post(std::function<void()> event)
{
    QMetaObject::invokeMethod(
        this, [event = std::move(event), pending = std::make_shared<PendingWork>()] { event(); }, Qt::QueuedConnection);
}
