#pragma once

#include "net/socket/ISocketOwner.h"
#include "net/socket/SocketClient.h"
#include "net/socket/WsTarget.h"

#include <map>

namespace EKelintaWiFi::WebSocketApi {

/// The application's websocket: numbered and titled for the logs, with one handler and automatic reconnection.
/// Make it with `std::make_shared`; it closes when the last holder lets go, which a handler may do at any time.
class WebSocketEx : public SocketClient, public std::enable_shared_from_this<WebSocketEx>
{
public:
    /// `enableSSL` restricts a secure address to TLS 1.2. Does not connect.
    WebSocketEx(const QString& url, bool enableSSL, IWebSocketEvents* callbacks, WsTarget target,
                const QStringList& protocols = {});
    /// The device is both handler and owner.
    WebSocketEx(const QString& url, bool enableSSL, ISocketOwner& device, WsTarget target,
                const QStringList& protocols = {});
    ~WebSocketEx() override;

    /// The owning link; null without one.
    ISocketOwner* ekelinta() const { return _ekelinta.lock().get(); }
    /// Hands a scanner's probe over to a link.
    void SetEkelinta(ISocketOwner& device);
    /// Tells the handler that the socket has closed, and detaches it for good.
    void ResetCallback();

    void UpdateTitle();
    /// Names the owner, the socket and the address, without any token in it.
    QString GetWebsocketTitle() const;
    /// Seconds since the last open, also after a close; 0 when there was none.
    float TimeFromOpen() const;
    float ReconnectTimeout() const;

    void CloseAsync();
    void CloseAsync(quint16 code);
    /// Closes and stays closed.
    void ForceCloseAsync();
    /// Closes when need be and connects again, unless that is already under way.
    void ForceReconnect();
    /// Closes in a second, unless a link has adopted the socket by then.
    void AutoClose();

    void LogOutput(LogLevel level, const QString& message, const QString& origin);

    /// Lines of the client that are never logged.
    static inline const QStringList DisabledLogs{TimedOutText};
    /// How many sockets were ever made for each target.
    static inline std::map<WsTarget, int> WsCounts;

    QString Title;
    QString StringUrl;
    int Index = 0;
    bool AutoReconnect = true;
    bool Deleted = false;
    /// It has been open at least once.
    bool IsOpened = false;
    bool IsReconnection = false;

private:
    void HandleOpen();
    void HandleMessage(const MessageEventArgs& message);
    void HandleError(const ErrorEventArgs& error);
    void HandleClose(const CloseEventArgs& close);
    bool IsGivenUp() const;
    Routine Reconnect();
    void StopReconnecting();

    std::weak_ptr<ISocketOwner> _ekelinta;
    std::weak_ptr<IWebSocketEvents> _callbacks;
    WsTarget _target;
    RoutineHandle _reconnectRoutine;
    bool _wasAdopted = false;
    bool _firstMsg = false;
    bool _closed = false;
    double _openTime = 0.0;
    std::optional<double> _closeTime;
};

} // namespace EKelintaWiFi::WebSocketApi
