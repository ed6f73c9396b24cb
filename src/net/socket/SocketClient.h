#pragma once

#include "engine/core/Callback.h"
#include "engine/core/PendingWork.h"
#include "engine/routines/Task.h"
#include "foundation/log/DebugEx.h"
#include "net/socket/SocketEvents.h"

#include <QObject>
#include <QPointer>
#include <QSsl>
#include <QUrl>

#include <memory>
#include <optional>

class QWebSocket;

/// A plain websocket client that can connect again and again. Its signals come from the event loop, in order and
/// never from inside one of its methods. Every connect ends in exactly one `Closed`, after `Failed` if it never opened.
class SocketClient : public QObject
{
    Q_OBJECT

public:
    enum class LogLevel { Trace, Debug, Info, Warn, Error, Fatal };
    Q_ENUM(LogLevel)

    static constexpr const char* TimedOutText = "The connection timed out";

    explicit SocketClient(const QString& url, QStringList protocols = {});
    ~SocketClient() override;

    QUrl Url() const { return _url; }
    QString Host() const { return _url.host(); }
    bool IsConnected() const { return _isOpen; }
    /// Neither open nor connecting.
    bool IsClosed() const { return _socket.isNull(); }

    /// Does nothing unless closed.
    void ConnectAsync();
    /// Does nothing when closed.
    void Close(quint16 code = CloseEventArgs::Normal);
    /// `completed` is told later whether the frame went out.
    void SendAsync(const QString& text, Callback<bool> completed = {});
    void SendAsync(const QByteArray& bytes, Callback<bool> completed = {});

    /// The limit on connects in a row that fail. 0 still allows the first.
    void SetMaxRetryCountForConnect(int count) { _maxRetryCount = count; }
    void ResetRetryCountForConnect() { _retryCount = 1; }

    /// Seconds for reaching the peer, and then for its handshake.
    float TcpConnectTimeout = 10.0f;
    float WaitTime = 5.0f;
    QSsl::SslProtocol EnabledSslProtocols = QSsl::SecureProtocols;

signals:
    void Opened();
    void Received(const MessageEventArgs& message);
    void Failed(const ErrorEventArgs& error);
    void Closed(const CloseEventArgs& close);
    /// `origin` names the place in this client that raised the line.
    void Logged(SocketClient::LogLevel level, const QString& message, const QString& origin);

private:
    void ListenTo(QWebSocket& socket);
    Routine LimitOpening();
    void OnConnected();
    void OnLost();
    void Fail(const QString& message, Utils::CallSite site = Utils::CallSite::Here());
    void Finish(const CloseEventArgs& close);
    void Release(quint16 code);
    void EndOpening();
    void Post(std::function<void()> event);

    QUrl _url;
    QStringList _protocols;
    QPointer<QWebSocket> _socket;
    bool _isOpen = false;
    bool _closingFrameSeen = false;
    int _retryCount = 0;
    int _maxRetryCount = 10;
    RoutineHandle _openingLimit;
    std::optional<PendingWork> _opening;
};
