#pragma once

#include "device/link/IEKEvents.h"
#include "device/link/RequestHelper.h"
#include "device/protocol/ColorsEA.h"
#include "device/protocol/TestTaskOptions.h"
#include "net/socket/ISocketOwner.h"

class BufferPut;
class EKManager;
class TestStepGame;
struct ScanResult;

/// Whether the device is reached on its own access point or on the home network.
enum class EKMode { Setup = 0, Connected = 1 };

enum class TickFSMstate {
    None = -2,
    IpUpdating = -1,
    JustAssigned = 0,
    StatusRequestSent = 1,
    TestClass1 = 2,
    TestClass1sent = 3,
    DeassertTestModeSent = 4,
    GenerateSequenceSent = 5,
    TestStep = 6,
    TestStepSent = 7,
    Reconnect = 10,
    NOP = 100,
};

/// The link to one electronic abacus: what is known of the device, and the rules that keep it connected and assigned.
/// The bytes are `RequestData`'s and `WsParser`'s, the transport is `RequestHelper`'s and the socket's.
/// `EKManager` makes links, always in a `shared_ptr`.
class EKelinta : public ISocketOwner, public std::enable_shared_from_this<EKelinta>
{
public:
    EKelinta(QString url, EKManager& manager, bool isSetup);
    EKelinta(const QString& mac, const QString& url, EKManager& manager);
    ~EKelinta() override;

    /// "ws://address:8081/"
    static QString UrlOf(const QString& address);

    const QString& MAC() const { return _mac; }
    void SetMAC(const QString& mac);
    /// The number, else the network name, else the end of the MAC.
    QString ShortTitle() const;
    QString Title() const override;
    QString WebsocketTitle() const override;
    QString Sticker() const;

    bool IsConnected() const;
    /// The socket has opened, and no frame has been handled yet.
    bool IsConnecting() const { return _isConnecting; }
    bool IsActive() const override { return mode == EKMode::Setup || _active; }
    void SetActive(bool active) { _active = active; }
    bool IsDeleted() const override { return _deleted; }
    /// Seconds since the last frame; -1 before the first.
    float LastActiveSeconds() const;
    /// Milliseconds of silence before the device is asked for its status.
    int KEEP_ALIVE_INTERVAL() const;

    quint8 ProtocolID() const { return _lastState ? _lastState->ProtocolID : 0; }
    int GetLastDigits() const { return digits; }
    quint8 GetBatteryLevel() const { return batteryLevel; }
    const std::optional<MsgMyState>& GetLastMsgState() const { return _lastState; }

    /// Null before the first attempt to connect.
    WebSocketEx* Socket() const { return _socket.get(); }
    IRequestQueue* RequestQueue() override { return _deleted ? nullptr : &requestHelper; }

    // Connecting: EKelinta.cpp

    /// Looks the device's address up, trying `address` first, and connects.
    void Connect(const QString& address);
    /// Adopts the probe's socket when the scan's result still has it open.
    void ConnectByIP(const QString& address, const std::shared_ptr<ScanResult>& localScan = {});
    void SetWebsocketMode(const QString& url, EKMode newMode);
    void ForceReconnect();
    void Reconnect();
    void ReconnectTry() { ForceReconnect(); }
    void Disconnect();
    void Close();
    void ForceClose();
    void StopKeepAlive();
    void StartKeepAlive();
    void GiveUp() override;

    /// One tick of the manager's clock.
    void KeepAlive();
    void UpdateTimer();

    // Commands: EKelintaCommands.cpp

    void SendEACommand(WsCommands command, DataId responseId, EKelintaRequest::Completion callback = {},
                       bool force = false, float timeout = EKelintaRequest::DefaultTimeout);
    void SendPowerOff();
    void SendReset();
    void SendColorSensorTest();
    void SendSummaryReceived();
    void SendStatisticsReceived();
    void SendTime();
    void SendUnassign(EKelintaRequest::Completion callback);
    /// A link that is not connected is dropped instead, and the callback is not called.
    void UnAssign(const Callback<bool>& callback = {});
    /// The next tick sends the task. While one is pending, another is refused.
    void SendTestTask(const TestTaskOptions& options);

    void DisableHint();
    void SetColors(const ColorsEA& newColors);
    void SendColorsSEACheck(const ColorsEA& ledColors);
    void SendColorsSEA(const ColorsEA& ledColors);
    void SendColorsMEA(const ColorsEA& ledColors);
    void BackInputModeMEA();
    void OffMEA();
    void StartMEA() { _mea = true; }
    void StopMEA() { _mea = false; }
    void StartStudentMEA() { _studentMea = true; }
    void StopStudentMEA() { _studentMea = false; }

    /// Raises one of the manager's events for this link.
    template <class... Args, class... Values>
    void Raise(Event<EKelinta&, Args...> IEKEvents::*event, Values&&... values)
    {
        if (IEKEvents* events = Events())
            (events->*event).Raise(*this, std::forward<Values>(values)...);
    }

    const int Index;
    QString Number;
    QString SSID;
    QString ip;
    EKMode mode = EKMode::Connected;

    RequestHelper requestHelper{*this};
    /// Null for a setup link.
    std::unique_ptr<TestStepGame> testStepGame;
    bool gameStepActive = false;

    TickFSMstate tickFSM = TickFSMstate::None;
    /// Ticks since the last frame or status request.
    int tickCounter = 0;
    int connectedCount = 0;
    /// The user has not been told yet that the device cannot be found.
    bool needConnectionError = true;
    const double createdTime;
    std::optional<double> lastReceiveTime;

    /// The number on the beads; -1 until the device has told it.
    int digits = -1;
    quint8 batteryLevel = 0;
    qint8 wifiRSSI = 0;
    ConnectionStatus Status = ConnectionStatus::Disconnected;
    bool TimeSynched = false;
    ColorsEA colors;

private:
    friend class EKManager;
    static inline const QString TaskTag = "SendTestClass1";

    IEKEvents* Events() const;
    /// For good: nothing reconnects a deleted link.
    void Delete();
    void SetConnected(bool connected);
    bool RefuseSecondConnection();
    void WebSocketInit(const std::shared_ptr<ScanResult>& localScan);
    void AbandonSocket();
    void RetryLookup();
    void Poll();

    void OnOpen(WebSocketEx& sender) override;
    void OnFirstMessage(WebSocketEx& sender) override;
    void OnMessage(WebSocketEx& sender, const MessageEventArgs& message) override;
    void OnError(WebSocketEx& sender, const ErrorEventArgs& error) override;
    void OnClose(WebSocketEx& sender, const std::optional<CloseEventArgs>& close) override;

    void Send(const QString& tag, const std::optional<BufferPut>& frame, DataId responseId = DataId::None,
              float timeout = EKelintaRequest::DefaultTimeout);
    void ReAssign();
    void OnAssignAnswered(const EKelintaRequest& request, bool success);
    void SendTestClass1();

    // Replies: EKelintaReplies.cpp. Any event may end in the link's deletion, after which nothing more is done.

    void ProcessResponse(const MessageEventArgs& message);
    bool IsAnotherDevice(const EKelintaBaseResponse& reply);
    void HandleHeader(const EKelintaBaseResponse& reply);
    void HandlePayload(EKelintaBaseResponse& reply);
    void HandleState(const MsgMyStateResponse& reply);
    void HandleStatus(const MsgStatusResponse& reply);
    void HandleTaskAck(const MsgTestClass1AckResponse& reply);
    void HandleTaskRefusal(TestClassStatus reason);

    QPointer<EKManager> _manager;
    std::shared_ptr<WebSocketEx> _socket;
    QString _url;
    QString _mac;
    QString _shortMac;

    bool _isConnected = false;
    bool _isConnecting = false;
    bool _active = false;
    bool _deleted = false;
    bool _stopKeepAlive = false;
    int _connectErrorCount = 0;
    int _ipReloadTimer = 0;
    double _connectedTime = 0.0;

    std::optional<bool> _wasAssigned;
    std::optional<MsgMyState> _lastState;
    std::optional<TestFlags> _gameFlags;
    bool _mea = false;
    bool _studentMea = true;

    std::optional<TestTaskOptions> _pendingTask;
    /// Unix milliseconds shortly before the task's end, when the silence is counted afresh; 0 for none.
    float _taskBlankTime = 0.0f;
    int _taskRetries = 0;

    Lifetime _lifetime;
};
