#pragma once

#include "engine/routines/Task.h"
#include "foundation/json/Json.h"
#include "net/rest/Reply.h"
#include "net/socket/ISocketOwner.h"
#include "net/socket/WsTarget.h"

#include <QSsl>

namespace Api {

struct OneShotOptions
{
    /// Seconds that the offline panel counts down after a failed try.
    int wsTimeout = 10;
    std::optional<QSsl::SslProtocol> sslProtocols = {};
    /// Repeat failed tries without limit.
    bool reconnecting = false;
    /// The socket's limit on connects; negative keeps its default.
    int reconnectWSCount = -1;
    WsTarget wsTarget = WsTarget::Api;
};

/// Requests that open a websocket, send at most one text and take the first message as the answer.
/// The socket is closed afterwards, except that a link has a second to adopt a `Scanner` socket that answered.
class OneShot
{
public:
    /// Gets the socket, and the message if one came.
    using Answer = Callback<std::shared_ptr<WebSocketEx>, std::optional<MessageEventArgs>>;

    static Routine SendRequestWS(QString url, std::optional<QString> data, Answer callback, OneShotOptions options);
    static void SendRequestStringWS(const QString& url, const std::optional<QString>& data, Answer callback,
                                    OneShotOptions options);

    /// Asks a server over TLS, for as long as it takes, and reads the answer as JSON.
    template <class T>
    static void SendRequestTypeWS(const QString& url, const QString& data, Reply<T> callback,
                                  WsTarget wsTarget = WsTarget::Api)
    {
        const auto read = [callback](const QString& text) { ProcessWsResponse<T>(text, callback); };
        AskServer(url, data, {Owner::Process(), read}, wsTarget);
    }

    template <class T>
    static void ProcessWsResponse(const QString& json, const Reply<T>& callback)
    {
        const Json value = ParseAnswer(json);
        callback(value.is_object() ? JsonEx::As<T>(value) : std::nullopt);
    }

    /// The same for a text from a device, which goes into the traffic log of its socket.
    template <class T>
    static void ProcessResponse(const WebSocketEx* deviceSocket, const QString& json, const Reply<T>& callback)
    {
        LogAnswer(deviceSocket, json);
        ProcessWsResponse<T>(json, callback);
    }

private:
    static void AskServer(const QString& url, const QString& data, Callback<QString> callback, WsTarget wsTarget);
    static Json ParseAnswer(const QString& json);
    static void LogAnswer(const WebSocketEx* socket, const QString& line);
};

} // namespace Api

using Api::OneShot;
using Api::OneShotOptions;
