#pragma once

#include "net/chains/IRequestQueue.h"
#include "net/socket/IWebSocketEvents.h"

namespace EKelintaWiFi::WebSocketApi {

/// The base of a client that keeps one socket to a server. T handles the socket's events.
template <std::derived_from<IWebSocketEvents> T>
class WSApiBase
{
public:
    T& InitEvents()
    {
        if (!events)
            events = std::make_unique<T>();
        return *events;
    }

    std::unique_ptr<T> events;
    std::shared_ptr<WebSocketEx> websocket;
    std::shared_ptr<IRequestQueue> requestHelper;
};

} // namespace EKelintaWiFi::WebSocketApi

using EKelintaWiFi::WebSocketApi::WSApiBase;
