#pragma once

#include "net/socket/IWebSocketEvents.h"

#include <functional>

namespace EKelintaWiFi::WebSocketApi {

/// A handler made of functions, any of which may be unset. They run only while this object lives.
class ApiWebsocketCallbacks : public IWebSocketEvents
{
public:
    using OpenHandler = std::function<void(WebSocketEx&)>;
    using MessageHandler = std::function<void(WebSocketEx&, const MessageEventArgs&)>;
    using ErrorHandler = std::function<void(WebSocketEx&, const ErrorEventArgs&)>;
    using CloseHandler = std::function<void(WebSocketEx&, const std::optional<CloseEventArgs>&)>;

    ApiWebsocketCallbacks() = default;
    ApiWebsocketCallbacks(OpenHandler onOpen, MessageHandler onMessage, ErrorHandler onError, CloseHandler onClose)
        : open(std::move(onOpen)), message(std::move(onMessage)), error(std::move(onError)), close(std::move(onClose))
    {}

    void OnOpen(WebSocketEx& sender) override { Call(open, sender); }
    void OnMessage(WebSocketEx& sender, const MessageEventArgs& event) override { Call(message, sender, event); }
    void OnError(WebSocketEx& sender, const ErrorEventArgs& event) override { Call(error, sender, event); }
    void OnClose(WebSocketEx& sender, const std::optional<CloseEventArgs>& event) override
    {
        Call(close, sender, event);
    }

    OpenHandler open;
    MessageHandler message;
    ErrorHandler error;
    CloseHandler close;

private:
    static void Call(const auto& handler, WebSocketEx& sender, const auto&... event)
    {
        if (handler)
            handler(sender, event...);
    }
};

} // namespace EKelintaWiFi::WebSocketApi

using EKelintaWiFi::WebSocketApi::ApiWebsocketCallbacks;
