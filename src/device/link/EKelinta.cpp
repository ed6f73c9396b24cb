/*
 * Connects a device and keeps the connection going. `Connect` looks the address up, `ConnectByIP`
 * opens a socket or takes over a probe's, and the first message starts the assignment, whose
 * success puts `tickFSM` into `JustAssigned`. From then on `KeepAlive`, called once per tick,
 * sends a waiting task, polls a silent device or reconnects, as `tickFSM` and `tickCounter`
 * direct. Event handlers may delete the link in the middle of a method, so several methods hold a
 * `shared_ptr` to it and test `_deleted` again after raising an event.
 */
#include "device/link/EKelinta.h"

#include "device/EKManager.h"
#include "device/EKUtils.h"
#include "device/discovery/ScanResult.h"
#include "device/discovery/UtilsApi.h"
#include "device/games/TestStepGame.h"
#include "device/link/EKDebug.h"
#include "device/registry/EKelintasDB.h"
#include "engine/core/Time.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/socket/WebSocketEx.h"
#include "net/testing/FakeData.h"
#include "net/testing/TestHelper.h"

namespace {

constexpr float ConnectSeconds = 5.0f;
constexpr int ConnectTries = 10;
constexpr float StatusSeconds = 5.0f;

/// What a link takes a tick to last. In a lesson the manager ticks faster, and every wait shortens with it.
constexpr int TickMilliseconds = 1000;
// About 30 seconds at the nominal tick.
constexpr int TicksBetweenLookups = 30;
// Counted from the status request. At the nominal tick this is longer than `StatusSeconds`, so the
// request times out before the link reconnects.
constexpr int SilentTicksBeforeReconnect = 6;

int linksMade = 0;

} // namespace

EKelinta::EKelinta(QString url, EKManager& manager, bool isSetup)
    : Index(++linksMade), createdTime(Time::Real()), _manager(&manager), _url(std::move(url))
{
    DebugEx::Log(StringEx::AddColorTag(QString("New ekelinta created: %1").arg(Index), Colors::DarkOrange, true));
    if (isSetup)
        mode = EKMode::Setup;
    else
        testStepGame = std::make_unique<TestStepGame>(*this, manager);
}

EKelinta::EKelinta(const QString& mac, const QString& url, EKManager& manager) : EKelinta(url, manager, false)
{
    SetMAC(mac);
}

// Defined here because the header only declares `TestStepGame`, and destroying the `unique_ptr`
// needs the complete type.
EKelinta::~EKelinta() = default;

QString EKelinta::UrlOf(const QString& address)
{
    return "ws://" + address + ":8081/";
}

void EKelinta::SetMAC(const QString& mac)
{
    // Skips four pairs with their separators: "AA:BB:CC:DD:EE:FF" gives "EE:FF". A shorter text
    // gives an empty short MAC.
    constexpr qsizetype LastTwoPairs = 12;
    _mac = mac;
    _shortMac = mac.mid(LastTwoPairs);
}

QString EKelinta::ShortTitle() const
{
    if (!Number.isEmpty())
        return Number;
    return SSID.isEmpty() ? _shortMac : SSID;
}

QString EKelinta::Title() const
{
    return ShortTitle() + QString("_%1_%2").arg(Index).arg(_socket ? _socket->Index : -1);
}

QString EKelinta::WebsocketTitle() const
{
    return _socket ? _socket->Title : QString();
}

QString EKelinta::Sticker() const
{
    return EKelintasDB::GetSticker(_mac);
}

// Both are needed: `_isConnected` is cleared only when the close is reported, while the socket may
// already be down.
bool EKelinta::IsConnected() const
{
    return _isConnected && _socket && _socket->IsConnected();
}

float EKelinta::LastActiveSeconds() const
{
    return lastReceiveTime ? static_cast<float>(Time::Real() - *lastReceiveTime) : -1.0f;
}

int EKelinta::KEEP_ALIVE_INTERVAL() const
{
    return IsActive() ? 1500 : 5000;
}

IEKEvents* EKelinta::Events() const
{
    return _manager.data();
}

void EKelinta::Connect(const QString& address)
{
    if (_deleted || RefuseSecondConnection())
        return;
    // If the lookup fails the state stays `IpUpdating`, which is what makes `KeepAlive` try again.
    tickFSM = TickFSMstate::IpUpdating;
    const auto found = [this](const std::optional<ServerStatusCommand>& status) {
        if (!status) {
            DebugEx::LogError("Error ip update");
            return;
        }
        Number = status->number;
        ConnectByIP(status->lIP, status->localScan);
    };
    UtilsApi::GetEKelintaIP(_mac, address, {_lifetime, found});
}

void EKelinta::ConnectByIP(const QString& address, const std::shared_ptr<ScanResult>& localScan)
{
    // Keeps the link alive if a handler of `OnIpConnecting` drops the last other reference. It
    // requires that the link is owned by a `shared_ptr`; otherwise this throws.
    const auto self = shared_from_this();
    if (_deleted)
        return;
    // The link may have connected by other means while the lookup ran. The probe's socket has no
    // taker then, so it is closed here.
    if (RefuseSecondConnection()) {
        if (localScan)
            localScan->CloseSocket();
        return;
    }
    ip = address;
    Raise(&IEKEvents::OnIpConnecting, address);
    if (_deleted)
        return;
    SetWebsocketMode(UrlOf(address), EKMode::Connected);
    WebSocketInit(localScan);
}

// An opened socket without a handled frame counts as well, since `IsConnected` is still false at
// that stage.
bool EKelinta::RefuseSecondConnection()
{
    if (!IsConnected() && !_isConnecting)
        return false;
    DebugEx::LogError(Title() + ": Already connected");
    return true;
}

void EKelinta::SetWebsocketMode(const QString& url, EKMode newMode)
{
    _url = url;
    mode = newMode;
}

void EKelinta::WebSocketInit(const std::shared_ptr<ScanResult>& localScan)
{
    // Detached before `_socket` is replaced, so that late events of the old socket do not reach
    // the link.
    AbandonSocket();
    // Moves the socket out of the scan result, leaving the result without one. A probe that is no
    // longer connected is let go and a new socket is made.
    const auto probe = localScan ? std::exchange(localScan->websocket, {}) : nullptr;
    const bool adopts = probe && probe->IsConnected();
    _socket = adopts ? probe : std::make_shared<WebSocketEx>(_url, false, *this, WsTarget::Ekelinta);
    _socket->WaitTime = _socket->TcpConnectTimeout = ConnectSeconds;
    _socket->AutoReconnect = mode == EKMode::Connected;
    _socket->SetMaxRetryCountForConnect(ConnectTries);

    // The probe opened and received its first frame before this link owned it, so those events are
    // replayed in their usual order. `OnFirstMessage` must precede `OnMessage`, because `ReAssign`
    // clears the request queue.
    if (adopts) {
        DebugEx::Log("Use websocket from scanner: " + Numbers::ToText(probe->TimeFromOpen()) + 's');
        probe->SetEkelinta(*this);
        OnOpen(*probe);
        OnFirstMessage(*probe);
        OnMessage(*probe, localScan->args);
        return;
    }
    _socket->ConnectAsync();
    DebugEx::Log("Connecting: " + _socket->GetWebsocketTitle() + "...");
    if (TestHelper::isFromTestRunner && FakeData::EmulateWifiSendError)
        _socket->CloseAsync();
}

void EKelinta::AbandonSocket()
{
    if (!_socket)
        return;
    // `_socket` itself is kept, so `Socket()` and `Title()` go on referring to the old socket
    // until `WebSocketInit` replaces it.
    _socket->ForceCloseAsync();
    _socket->Deleted = true;
    _socket->ResetCallback();
}

void EKelinta::ForceReconnect()
{
    if (_socket)
        _socket->ForceReconnect();
    else if (!_deleted)
        WebSocketInit(nullptr);
}

void EKelinta::Reconnect()
{
    // In this state `KeepAlive` calls `ForceReconnect` on each tick until something else, such as
    // a successful assignment, changes the state.
    tickCounter = 0;
    tickFSM = TickFSMstate::Reconnect;
    Disconnect();
}

// Restarts the socket and marks the status; it does not end the link. `StopKeepAlive` is the call
// that halts the ticks.
void EKelinta::Disconnect()
{
    ForceReconnect();
    Status = ConnectionStatus::Disconnected;
}

void EKelinta::Close()
{
    if (_socket)
        _socket->CloseAsync();
}

void EKelinta::ForceClose()
{
    if (_socket)
        _socket->ForceCloseAsync();
}

void EKelinta::StopKeepAlive()
{
    tickFSM = TickFSMstate::None;
    _stopKeepAlive = true;
    ForceClose();
}

// Leaves `tickFSM` at `None`, in which ticks do nothing; a lookup or an assignment has to set it
// again.
void EKelinta::StartKeepAlive()
{
    _stopKeepAlive = false;
    if (_socket)
        _socket->AutoReconnect = true;
}

void EKelinta::GiveUp()
{
    if (_manager)
        _manager->Disconnect(this);
}

void EKelinta::Delete()
{
    StopKeepAlive();
    // Set before the queue is cleared and the socket abandoned, so that anything these steps call
    // back finds `RequestQueue()` null.
    _deleted = true;
    _lifetime.Renew();
    requestHelper.ClearRequests();
    if (testStepGame)
        testStepGame->DeInit();
    AbandonSocket();
}

void EKelinta::SetConnected(bool connected)
{
    _isConnecting = false;
    // Done on every call with true, even when the state does not change.
    if (connected) {
        _active = true;
        _connectedTime = Time::Real();
    }
    // Events are raised only on a change, so closing twice reports one disconnection.
    if (std::exchange(_isConnected, connected) == connected)
        return;

    Raise(&IEKEvents::OnConnectionChanged, connected);
    if (!connected) {
        Raise(&IEKEvents::OnDisconnect);
    } else if (!_deleted) {
        // Reached only if no handler of `OnConnectionChanged` deleted the link. `connectedCount`
        // grows after `OnConnected`, so its handlers read 0 on the first connection.
        _connectErrorCount = 0;
        needConnectionError = true;
        Raise(&IEKEvents::OnConnected);
        if (mode == EKMode::Connected)
            ++connectedCount;
    }
}

void EKelinta::KeepAlive()
{
    if (_stopKeepAlive || mode == EKMode::Setup || _deleted)
        return;
    ++tickCounter;
    // `_ipReloadTimer` advances only in `IpUpdating`, thanks to the short-circuit.
    if (tickFSM == TickFSMstate::IpUpdating && ++_ipReloadTimer >= TicksBetweenLookups) {
        RetryLookup();
        return;
    }
    if (_taskBlankTime > 0 && _taskBlankTime < static_cast<float>(EKUtils::GetNowUnixTime())) {
        _taskBlankTime = 0;
        tickCounter = 0;
    }

    // States not listed, such as `TestClass1sent`, neither poll nor reconnect; they wait for a
    // reply to move them on.
    switch (tickFSM) {
    case TickFSMstate::JustAssigned:
    case TickFSMstate::TestStep:
    case TickFSMstate::NOP:
        // A waiting task goes ahead of a poll. The `Holds` test keeps it from being queued twice.
        // For the poll, an active link passes 1500 ms at 2 ticks and an idle one passes 5000 ms at
        // 6.
        if (_pendingTask && !requestHelper.Holds(TaskTag))
            SendTestClass1();
        else if (tickCounter * TickMilliseconds > KEEP_ALIVE_INTERVAL())
            Poll();
        break;
    case TickFSMstate::StatusRequestSent:
        if (tickCounter >= SilentTicksBeforeReconnect) {
            DebugEx::Log("Reconect from keepAlive: " + Title());
            Reconnect();
        }
        break;
    case TickFSMstate::Reconnect: ForceReconnect(); break;
    default: break;
    }
}

void EKelinta::RetryLookup()
{
    _ipReloadTimer = 0;
    Raise(&IEKEvents::OnConnectingError, ++_connectErrorCount);
    DebugEx::Log(StringEx::AddColorTag(Title() + ": Connect from KeepAlive", Colors::Red, true));
    Connect({});
}

// Zeroing the counter makes the silence count from this question. `gameStepActive` may be set only
// on a link that has a `testStepGame`, as it is used unchecked.
void EKelinta::Poll()
{
    tickCounter = 0;
    tickFSM = TickFSMstate::StatusRequestSent;
    if (gameStepActive)
        testStepGame->SendTestStep1();
    else
        SendEACommand(WsCommands::SERVER_COMMAND_STATUS_REQUEST, DataId::Status, {}, false, StatusSeconds);
}

void EKelinta::UpdateTimer()
{
    if (testStepGame)
        testStepGame->UpdateTimer();
}

void EKelinta::OnOpen(WebSocketEx& /*sender*/)
{
    _isConnecting = true;
}

// A device on the home network is assigned anew on each connection, whereas a setup link just
// restarts its queue.
void EKelinta::OnFirstMessage(WebSocketEx& sender)
{
    const auto self = shared_from_this();
    DebugEx::Log("OnFirstMessage " + sender.GetWebsocketTitle());
    if (mode == EKMode::Connected)
        ReAssign();
    else
        requestHelper.Restart();
}

void EKelinta::OnMessage(WebSocketEx& /*sender*/, const MessageEventArgs& message)
{
    const auto self = shared_from_this();
    // A `std::runtime_error` from handling a frame is logged with the bytes and the link carries
    // on. Other exceptions pass through.
    try {
        ProcessResponse(message);
    } catch (const std::runtime_error& error) {
        EKDebug::Log(*this, "e?.RawData" + EKDebug::RawText(message.RawData));
        EKDebug::LogError(*this, error.what());
    }
}

void EKelinta::OnError(WebSocketEx& /*sender*/, const ErrorEventArgs& error)
{
    EKDebug::LogError(*this, "E-kelinta error: " + error.Message + '\n');
}

void EKelinta::OnClose(WebSocketEx& /*sender*/, const std::optional<CloseEventArgs>& /*close*/)
{
    const auto self = shared_from_this();
    SetConnected(false);
}
