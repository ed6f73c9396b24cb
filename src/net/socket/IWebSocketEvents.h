#pragma once

#include "net/NetFwd.h"
#include "net/socket/SocketEvents.h"

#include <memory>
#include <optional>

namespace Api::WebSocketHelpers {

/// Receives the events of a socket. Sockets hold their handler weakly, however it is owned.
class IWebSocketEvents
{
public:
    IWebSocketEvents() = default;
    virtual ~IWebSocketEvents() = default;
    Q_DISABLE_COPY_MOVE(IWebSocketEvents)

    virtual void OnOpen(WebSocketEx& /*sender*/) {}
    /// Comes once after every open, just before the first `OnMessage`.
    virtual void OnFirstMessage(WebSocketEx& /*sender*/) {}
    virtual void OnMessage(WebSocketEx& /*sender*/, const MessageEventArgs& /*message*/) {}
    virtual void OnError(WebSocketEx& /*sender*/, const ErrorEventArgs& /*error*/) {}
    /// Without an event when the handler is being detached.
    virtual void OnClose(WebSocketEx& /*sender*/, const std::optional<CloseEventArgs>& /*close*/) {}

    /// Expires with the handler. Locking it does not keep the handler alive.
    std::weak_ptr<IWebSocketEvents> Watch() const { return _self; }

private:
    std::shared_ptr<IWebSocketEvents> _self{this, [](IWebSocketEvents*) {}};
};

} // namespace Api::WebSocketHelpers

using Api::WebSocketHelpers::IWebSocketEvents;
