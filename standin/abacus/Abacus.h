#pragma once

#include "standin/abacus/AbacusPupil.h"
#include "standin/abacus/Radio.h"
#include "standin/abacus/StepGame.h"
#include "standin/abacus/WholeTask.h"

#include <set>

namespace Standin {

enum class AbacusFault {
    Silent,      ///< Keeps its sockets open, but neither hears nor speaks.
    BadChecksum, ///< Every frame that it sends is damaged.
    OldFirmware, ///< Reports 3.100.
    Taken,       ///< Belongs to another application.
    Busy,        ///< Looks free, but refuses to be assigned.
    RejectsTask, ///< Calls the data of every whole task bad.
    GarbledName, ///< Reads back another network's name than it was given.
};

/// One simulated electronic abacus, switched on and listening at `address`, port 8081.
/// It needs only Qt's event loop and its clock. docs/standin-abacus.md tells what it invents.
class Abacus : public QObject, private Board
{
    Q_OBJECT

public:
    static constexpr int MaxNumber = 999'999;

    /// `mac` is written as in "3C-61-05-11-22-33".
    Abacus(const QHostAddress& address, const QString& mac, Clock& clock);
    Abacus(const QString& address, const QString& mac, Clock& clock) : Abacus(QHostAddress(address), mac, clock) {}
    ~Abacus() override;

    AbacusPupil pupil;

    void SetBeads(int number);
    void PressButton();
    void SetBattery(int percent);
    void SetFault(AbacusFault fault, bool isOn = true);

    void PowerOn();
    /// Says goodbye with the powering-off flag, and goes shortly after.
    void PowerOff();
    /// Cuts the connections and stays on, as a gap in the WiFi does.
    void DropConnections() { _radio.DropAll(); }
    /// Leaves the home network and waits at `setupAddress` to be told one; then returns to its own address.
    void StartSetup(const QHostAddress& setupAddress);
    /// Sends any bytes to the master, as they are.
    void SendRaw(const QByteArray& message);

    const QHostAddress& Address() const { return _address; }
    const QString& Mac() const { return _mac; }
    bool IsListening() const { return _radio.IsListening(); }
    QString ListenError() const { return _radio.Error(); }
    bool IsInSetup() const { return _isInSetup; }
    bool IsAssigned() const { return _master != nullptr; }
    bool IsClockSet() const { return _clockOffset.has_value(); }
    int OpenConnections() const { return static_cast<int>(_radio.Peers().size()); }
    /// Every connection so far, probes too.
    int ConnectionCount() const { return _connectionCount; }
    /// How often the application has sent `command`.
    int CountOf(Wire::Command command) const;

    int Beads() const override { return _beads; }
    /// The number last lit as a hint. It outlasts its game, until the next target.
    std::optional<int> Hint() const { return _hint; }
    Wire::GameFlags Flags() const { return _task.IsRunning() ? _task.Flags() : _steps.Flags(); }
    const StepGame& Steps() const { return _steps; }
    const WholeTask& Task() const { return _task; }
    QString NetworkName() const { return QString::fromUtf8(_networkName); }
    QString NetworkPassword() const { return QString::fromUtf8(_networkPassword); }

signals:
    /// Every message that it hears, before it is checked.
    void Heard(const QByteArray& message);
    /// What somebody watching the device would notice.
    void Noticed(const QString& event);

private:
    qint64 DeviceTime() const override;
    void Ask(int target) override;
    void ShowHint(int number) override;
    void GameOver() override;
    void SendStatus() override;
    void SendStepStatus(const QByteArray& stepFields) override;
    void Send(Wire::Reply kind, const QByteArray& payload) override;

    bool Has(AbacusFault fault) const { return _faults.contains(fault); }
    void Shutdown();
    void Restart();

    void Greet(QWebSocket* peer);
    void Forget(QWebSocket* peer);
    void Receive(QWebSocket* peer, const QByteArray& message);
    void ReceiveCommand(QWebSocket* peer, Wire::Reader frame);
    void ReceiveMasterCommand(Wire::Command command);
    void ReceiveTime(QWebSocket* peer, Wire::Reader frame);
    void ReceiveNetwork(Wire::Reader frame);
    void ReceiveTask(const Wire::Reader& frame);
    void ReceiveStep(QWebSocket* peer, const Wire::Reader& frame);
    void Assign(QWebSocket* peer, quint32 token);
    void Unassign(QWebSocket* peer);
    void Release();

    void SendTo(QWebSocket* peer, Wire::Reply kind, const QByteArray& payload);
    void Acknowledge(QWebSocket* peer, Wire::Verdict verdict);
    quint8 HeaderFlags(const QWebSocket* peer) const;
    QByteArray StatePayload() const;
    QByteArray StatusPayload() const;
    QByteArray NetworkNamePayload() const;

    QHostAddress _address;
    QString _mac;
    Clock& _clock;
    Radio _radio;
    StepGame _steps;
    WholeTask _task;
    Alarm _power;

    std::set<AbacusFault> _faults;
    std::map<Wire::Command, int> _commandCounts;
    std::vector<QWebSocket*> _ungreeted;
    QWebSocket* _master = nullptr;
    quint32 _token = 0;
    std::optional<qint64> _clockOffset;
    std::optional<int> _hint;
    QByteArray _networkName;
    QByteArray _networkPassword;
    int _beads = 0;
    int _battery = 87;
    int _connectionCount = 0;
    bool _isInSetup = false;
    bool _isPoweringOff = false;
};

} // namespace Standin
