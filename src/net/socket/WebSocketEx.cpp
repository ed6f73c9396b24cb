#include "net/socket/WebSocketEx.h"

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/log/LogHelper.h"
#include "foundation/text/Numbers.h"
#include "net/rest/ApiHelper.h"
#include "net/socket/ITrafficLog.h"
#include "net/testing/TestHelper.h"

#include <QMetaEnum>

namespace EKelintaWiFi::WebSocketApi {
namespace {

using ::Utils::Colors;

constexpr float ActiveReconnectSeconds = 2.0f;
constexpr float InactiveReconnectSeconds = 5.0f;
constexpr float AdoptionSeconds = 1.0f;
constexpr int TriesBeforeGivingUp = 3;

const char* NameOf(WsTarget target)
{
    constexpr std::array Names{"None", "Api", "Ekelinta", "Scanner", "ServerWSApi"};
    return Names.at(static_cast<std::size_t>(target));
}

} // namespace

WebSocketEx::WebSocketEx(const QString& url, bool enableSSL, IWebSocketEvents* callbacks, WsTarget target,
                         const QStringList& protocols)
    : SocketClient(url, protocols), StringUrl(url), Index(++WsCounts[target]), _target(target)
{
    if (enableSSL)
        EnabledSslProtocols = QSsl::TlsV1_2;
    if (callbacks)
        _callbacks = callbacks->Watch();
    UpdateTitle();

    connect(this, &SocketClient::Opened, this, &WebSocketEx::HandleOpen);
    connect(this, &SocketClient::Received, this, &WebSocketEx::HandleMessage);
    connect(this, &SocketClient::Failed, this, &WebSocketEx::HandleError);
    connect(this, &SocketClient::Closed, this, &WebSocketEx::HandleClose);
    connect(this, &SocketClient::Logged, this, &WebSocketEx::LogOutput);
}

WebSocketEx::WebSocketEx(const QString& url, bool enableSSL, ISocketOwner& device, WsTarget target,
                         const QStringList& protocols)
    : WebSocketEx(url, enableSSL, &device, target, protocols)
{
    _ekelinta = device.WatchOwner();
    _wasAdopted = true;
}

WebSocketEx::~WebSocketEx()
{
    _reconnectRoutine.Stop();
}

void WebSocketEx::SetEkelinta(ISocketOwner& device)
{
    _ekelinta = device.WatchOwner();
    _callbacks = device.Watch();
    _wasAdopted = true;
    _target = WsTarget::Ekelinta;
    UpdateTitle();
}

void WebSocketEx::ResetCallback()
{
    if (const auto handler = std::exchange(_callbacks, {}).lock())
        handler->OnClose(*this, std::nullopt);
}

void WebSocketEx::UpdateTitle()
{
    Title = QString("WS_%1_%2").arg(NameOf(_target)).arg(Index);
}

QString WebSocketEx::GetWebsocketTitle() const
{
    const QString title = Title + u' ' + LogHelper::HideCredentials(StringUrl);
    return ekelinta() ? ekelinta()->Title() + ", " + title : title;
}

float WebSocketEx::TimeFromOpen() const
{
    return IsOpened ? static_cast<float>(Time::Real() - _openTime) : 0.0f;
}

float WebSocketEx::ReconnectTimeout() const
{
    return !ekelinta() || ekelinta()->IsActive() ? ActiveReconnectSeconds : InactiveReconnectSeconds;
}

void WebSocketEx::CloseAsync()
{
    DebugEx::Log("Close from code: " + GetWebsocketTitle());
    Close();
}

void WebSocketEx::CloseAsync(quint16 code)
{
    if (IsOpened)
        DebugEx::Log("Close from code: " + GetWebsocketTitle());
    Close(code);
}

void WebSocketEx::ForceCloseAsync()
{
    AutoReconnect = false;
    StopReconnecting();
    CloseAsync(CloseEventArgs::Normal);
}

void WebSocketEx::AutoClose()
{
    const auto closeUnused = [self = shared_from_this()] {
        if (self->_wasAdopted)
            return;
        DebugEx::Log(StringEx::AddColorTag("Close not used ws: " + self->GetWebsocketTitle(), Colors::Magenta));
        self->CloseAsync();
    };
    ApiHelper::Invoke(Action::SelfContained(closeUnused), AdoptionSeconds);
}

void WebSocketEx::LogOutput(LogLevel level, const QString& message, const QString& origin)
{
    if (!IsOpened || DisabledLogs.contains(message))
        return;

    const QString prefix = GetWebsocketTitle() + ": ";
    if (level >= LogLevel::Warn) {
        const bool isError = level >= LogLevel::Error && !TestHelper::fromTestRunner;
        // A developer wants to know where in the client it went wrong.
        const QString where = isError && TestHelper::IsTestMode() ? '\n' + origin : QString();
        TrafficLog::Write(this, prefix + message + where, isError ? WSLogType::Error : WSLogType::Warning);
    } else if (!TestHelper::fromTestRunner) {
        const QString name = QMetaEnum::fromType<LogLevel>().valueToKey(static_cast<int>(level));
        TrafficLog::Write(this, QString("[%1]%2 %3").arg(name, message, prefix), WSLogType::Normal, false);
    }
}

void WebSocketEx::HandleOpen()
{
    const auto self = weak_from_this().lock(); // A handler may let go of this socket.
    _firstMsg = true;
    IsOpened = true;
    _closed = false;
    _openTime = Time::Real();
    if (_closeTime) {
        DebugEx::Log(QString("%1 %2: Open").arg(Host(), GetWebsocketTitle()));
        DebugEx::Log(QString("%1 %2 %3 Time: %4s")
                         .arg(StringEx::AddColorTag("Reconnected:", Colors::IndianRed), Host(), GetWebsocketTitle(),
                              Numbers::ToText(static_cast<float>(_openTime - *_closeTime))));
    }
    if (const auto handler = _callbacks.lock())
        handler->OnOpen(*this);
}

void WebSocketEx::HandleMessage(const MessageEventArgs& message)
{
    const auto self = weak_from_this().lock();
    if (!_callbacks.expired() && std::exchange(_firstMsg, false)) {
        // Not held during the call, so that a handler which is destroyed by it reads as gone below.
        IWebSocketEvents* handler = _callbacks.lock().get();
        handler->OnFirstMessage(*this);
    }
    if (const auto handler = _callbacks.lock())
        handler->OnMessage(*this, message);
}

void WebSocketEx::HandleError(const ErrorEventArgs& error)
{
    const auto self = weak_from_this().lock();
    if (const auto handler = _callbacks.lock())
        handler->OnError(*this, error);
}

void WebSocketEx::HandleClose(const CloseEventArgs& close)
{
    const auto self = weak_from_this().lock();
    if (!std::exchange(_closed, true))
        _closeTime = Time::Real();

    if (auto* log = Singleton<ITrafficLog>::I())
        log->ResetWebsocketLogs(StringUrl);
    if (IsOpened && _target != WsTarget::Api) {
        const QString line = QString("E-kelinta ws close. Code: %1. Reason: %2. %3 %4")
                                 .arg(QString::number(close.Code), close.Reason, Host(), GetWebsocketTitle());
        TrafficLog::Write(ekelinta() ? this : nullptr, line, WSLogType::Warning);
    }

    if (const auto handler = _callbacks.lock())
        handler->OnClose(*this, close);
    if (AutoReconnect)
        ForceReconnect();
    else
        StopReconnecting();
}

bool WebSocketEx::IsGivenUp() const
{
    return Deleted || (_wasAdopted && (!ekelinta() || ekelinta()->IsDeleted()));
}

void WebSocketEx::ForceReconnect()
{
    if (!IsReconnection && !IsGivenUp())
        _reconnectRoutine = ApiHelper::StartRoutine(Reconnect());
}

void WebSocketEx::StopReconnecting()
{
    IsReconnection = false;
    _reconnectRoutine.Stop();
}

Routine WebSocketEx::Reconnect()
{
    IsReconnection = true;
    if (!IsClosed()) {
        DebugEx::LogWarning("Close from reconnect");
        const double start = Time::Real();
        CloseAsync(CloseEventArgs::Normal);
        co_await Until([this] { return _closed; });
        DebugEx::Log("Closing fromreconnect: " + QString::number(Numbers::RoundToInt((Time::Real() - start) * 1000)));
    }

    for (int tries = 0; !IsConnected() && AutoReconnect && !IsGivenUp(); ++tries) {
        if (tries == 0 || TestHelper::TestLog) {
            const QString line = LogHelper::HideCredentials(StringUrl) + ": websocket reconnecting... ";
            TrafficLog::Write(this, line + GetWebsocketTitle(), WSLogType::Warning);
        }
        if (tries == TriesBeforeGivingUp) {
            DebugEx::LogWarning("Disconnect from reconnect: " + GetWebsocketTitle());
            // This stops the routine at its next wait, and may destroy the socket before that.
            const float pause = ReconnectTimeout();
            if (ISocketOwner* device = ekelinta())
                device->GiveUp();
            co_await RealSeconds(pause);
        } else if (tries > 0) {
            co_await RealSeconds(ReconnectTimeout());
        }
        ResetRetryCountForConnect();
        ConnectAsync();
        co_await RealSeconds(ReconnectTimeout());
    }
    IsReconnection = false;
}

} // namespace EKelintaWiFi::WebSocketApi
