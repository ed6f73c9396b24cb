#include "net/events/EkelintaWSApi.h"

#include "foundation/log/DebugEx.h"
#include "net/chains/RequestBuilder.h"
#include "net/rest/ApiRoles.h"
#include "net/socket/ITrafficLog.h"
#include "net/socket/WebSocketEx.h"
#include "net/testing/TestHelper.h"

namespace EKelintaWiFi::WebSocketApi {
namespace {

/// A lost socket is replaced once its last open is this many seconds ago.
constexpr float ReplaceAfter = 15.0f;

} // namespace

void EKApiEventsHandler::OnMessage(WebSocketEx& /*sender*/, const MessageEventArgs& message)
{
    DebugEx::Log(message.Data);
    if (wsApi && wsApi->requestHelper)
        wsApi->requestHelper->WsMessage(DataId::Any, message.Data);
}

void EkelintaWSApi::GetIp(const QString& url, const QString& mac, Api::Reply<ServerStatusCommand> callback)
{
    Init(url);
    if (!websocket->IsConnected() && websocket->TimeFromOpen() > ReplaceAfter) {
        websocket->ForceCloseAsync();
        requestHelper->ClearRequests();
        CreateWebsocket(url);
    }
    if (!Api::IsOffline() || TestHelper::IsTestMode())
        SendStatus(mac, std::move(callback), ServerCommand{ServerCommandType::status, mac}.ToJson());
}

void EkelintaWSApi::Init(const QString& url)
{
    if (!websocket)
        CreateWebsocket(url);
}

void EkelintaWSApi::CreateWebsocket(const QString& url)
{
    InitEvents().SetWsApi(this);
    websocket = std::make_shared<WebSocketEx>(url, true, events.get(), WsTarget::ServerWSApi);
    websocket->AutoReconnect = false;
    websocket->ConnectAsync();
    requestHelper = _makeQueue(websocket);
}

void EkelintaWSApi::SendStatus(const QString& mac, Api::Reply<ServerStatusCommand> callback, const QString& data)
{
    if (std::exchange(_stalled, false))
        requestHelper->ClearRequests();

    const auto onComplete = [this, mac, callback](const EKelintaRequest& request, bool success) {
        _stalled = !success;
        const QString text = request.rawResponse.value_or(QString());
        TrafficLog::Received(websocket.get(), mac, QString("%1: %2").arg(success ? "True" : "False", text));
        const Json answer = JsonEx::Parse(text).value_or(Json());
        callback(answer.is_object() ? JsonEx::As<ServerStatusCommand>(answer) : std::nullopt);
    };
    RequestBuilder::Create("GetEkelinta")
        .Add("Get status for " + mac, data, DataId::Any)
        .OnComplete({_lifetime, onComplete})
        .Send(*requestHelper);
}

} // namespace EKelintaWiFi::WebSocketApi
