#pragma once

#include "net/events/ServerCommand.h"
#include "net/events/WSApiBase.h"
#include "net/rest/Reply.h"

namespace EKelintaWiFi::WebSocketApi {

class EkelintaWSApi;

/// Passes every text from the lookup server to the request that waits for it.
class EKApiEventsHandler : public IWebSocketEvents
{
public:
    void SetWsApi(EkelintaWSApi* api) { wsApi = api; }
    void OnMessage(WebSocketEx& sender, const MessageEventArgs& message) override;

    /// The owner of this handler.
    EkelintaWSApi* wsApi = nullptr;
};

/// Asks the lookup server where devices are, over one socket that stays open.
class EkelintaWSApi : public WSApiBase<EKApiEventsHandler>
{
public:
    using QueueMaker = std::function<std::shared_ptr<IRequestQueue>(std::shared_ptr<WebSocketEx>)>;

    explicit EkelintaWSApi(QueueMaker makeQueue) : _makeQueue(std::move(makeQueue)) {}
    Q_DISABLE_COPY_MOVE(EkelintaWSApi)

    /// While the application is offline nothing is sent and the callback is never called.
    void GetIp(const QString& url, const QString& mac, Api::Reply<ServerStatusCommand> callback);

    /// Connects, the first time only.
    void Init(const QString& url);
    /// Connects a fresh socket, with an empty queue.
    void CreateWebsocket(const QString& url);
    void SendStatus(const QString& mac, Api::Reply<ServerStatusCommand> callback, const QString& data);

private:
    QueueMaker _makeQueue;
    Lifetime _lifetime;
    /// A failed chain stays in flight and would hold up every later lookup.
    bool _stalled = false;
};

} // namespace EKelintaWiFi::WebSocketApi

using EKelintaWiFi::WebSocketApi::EkelintaWSApi;
