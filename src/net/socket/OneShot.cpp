#include "net/socket/OneShot.h"

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "foundation/log/AbacusLogDebugger.h"
#include "foundation/log/LogHelper.h"
#include "net/rest/ApiHelper.h"
#include "net/rest/ApiRoles.h"
#include "net/rest/OfflineNotice.h"
#include "net/socket/ApiWebsocketCallbacks.h"
#include "net/socket/ITrafficLog.h"
#include "net/socket/WebSocketEx.h"
#include "net/testing/TestHelper.h"

namespace Api {
namespace {

constexpr float ConnectSeconds = 2.0f;
constexpr int AnswerSeconds = ApiHelper::timeout + 1;

/// One try: a fresh socket, and what became of it.
class Attempt
{
public:
    Attempt(const QString& url, const std::optional<QString>& data, const OneShotOptions& options)
    {
        socket = std::make_shared<WebSocketEx>(url, false, &_handler, options.wsTarget);
        socket->AutoReconnect = false;
        socket->WaitTime = socket->TcpConnectTimeout = ConnectSeconds;
        socket->EnabledSslProtocols = options.sslProtocols.value_or(socket->EnabledSslProtocols);
        if (options.reconnectWSCount >= 0)
            socket->SetMaxRetryCountForConnect(options.reconnectWSCount);

        _handler.open = [data](WebSocketEx& sender) {
            if (data)
                sender.SendAsync(*data);
        };
        _handler.message = [this, isProbe = options.wsTarget == WsTarget::Scanner](auto&, const auto& event) {
            OnAnswer(event, isProbe);
        };
        _handler.error = [this](auto&, const ErrorEventArgs& event) { error = event.Message; };
        _handler.close = [this](auto&, const auto&) { End(); };
        socket->ConnectAsync();
    }

    bool IsDone() const { return !_pending; }

    void End() { _pending.reset(); }

    std::shared_ptr<WebSocketEx> socket;
    std::optional<MessageEventArgs> message;
    std::optional<QString> error;

private:
    void OnAnswer(const MessageEventArgs& event, bool isProbe)
    {
        message = event;
        socket->ResetCallback();
        if (isProbe)
            socket->AutoClose();
        else
            socket->CloseAsync();
    }

    ApiWebsocketCallbacks _handler;
    std::optional<PendingWork> _pending{std::in_place};
};

} // namespace

Routine OneShot::SendRequestWS(QString url, std::optional<QString> data, Answer callback, OneShotOptions options)
{
    // Most addresses of a scan have no device; that says nothing about the connection.
    const bool isProbe = options.wsTarget == WsTarget::Scanner;
    OfflineNotice offline;
    while (!ApiHelper::quitting) {
        const double start = Time::Real();
        Attempt attempt(url, data, options);
        do {
            co_await EndOfFrame();
        } while (!attempt.IsDone() && Time::Real() - start < AnswerSeconds);
        if (!attempt.IsDone())
            attempt.socket->CloseAsync();
        attempt.End();

        const bool usesPanel = !isProbe && Singleton<IPanelShell>::I();
        if (attempt.error) {
            const QString line = LogHelper::HideCredentials(url) + ": " + *attempt.error;
            TrafficLog::Write(nullptr, line, WSLogType::Error, !isProbe || TestHelper::TestLog);
            if (usesPanel)
                offline.Show(static_cast<float>(options.wsTimeout));
            co_await RealSeconds(ApiHelper::GetWaitSeconds(start));
            if (options.reconnecting)
                continue;
        }
        // The claim goes first, so that the panel can tell that this was the last request to wait.
        if (attempt.error) {
            offline.Abandon();
        } else {
            offline.Withdraw();
            if (usesPanel)
                OfflineNotice::Hide();
        }
        callback(attempt.socket, attempt.message);
        break;
    }
}

void OneShot::SendRequestStringWS(const QString& url, const std::optional<QString>& data, Answer callback,
                                  OneShotOptions options)
{
    ApiHelper::StartRoutine(SendRequestWS(url, data, std::move(callback), options));
}

void OneShot::AskServer(const QString& url, const QString& data, Callback<QString> callback, WsTarget wsTarget)
{
    const auto onAnswer = [url, callback](const auto& /*socket*/, const std::optional<MessageEventArgs>& message) {
        const QString text = message ? message->Data : QString();
        LogAnswer(nullptr, LogHelper::HideCredentials(url) + ": " + text);
        callback(text);
    };
    SendRequestStringWS(url, data, {Owner::Process(), onAnswer},
                        {.sslProtocols = QSsl::TlsV1_2, .reconnecting = true, .wsTarget = wsTarget});
}

Json OneShot::ParseAnswer(const QString& json)
{
    if (!json.isEmpty())
        AbacusLogDebugger::AddLogStatic(json, true);
    return JsonEx::Parse(json).value_or(Json());
}

void OneShot::LogAnswer(const WebSocketEx* socket, const QString& line)
{
    TrafficLog::Write(socket, line);
}

} // namespace Api
