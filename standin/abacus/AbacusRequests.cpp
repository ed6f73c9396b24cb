// What the simulated abacus does with the frames that it hears.

#include "standin/abacus/Abacus.h"

#include <QWebSocket>

namespace Standin {

using namespace Wire;

namespace {

constexpr int IdSize = 2;
constexpr int ChecksumSize = 2;
constexpr quint8 JoinNetwork = 241; // the reset command's argument at the end of a setup

} // namespace

// A silent abacus owes the greeting; SetFault sends it once the fault is lifted.
void Abacus::Greet(QWebSocket* peer)
{
    if (Has(AbacusFault::Silent))
        _ungreeted.push_back(peer);
    else
        SendTo(peer, Reply::MyState, StatePayload());
}

// Release ends only the assignment, so games are not reset when the master's connection is lost. A
// former master that Assign has replaced may close its socket without effect.
void Abacus::Forget(QWebSocket* peer)
{
    std::erase(_ungreeted, peer);
    if (peer == _master)
        Release();
}

void Abacus::Receive(QWebSocket* peer, const QByteArray& message)
{
    if (Has(AbacusFault::Silent) || _isPoweringOff)
        return;
    emit Heard(message);
    // The cuts below need at least 4 bytes. The checksum runs over its own two bytes as well and
    // gives 0 for an intact message.
    if (message.size() < IdSize + ChecksumSize || Checksum(message) != 0)
        return;

    const Reader frame(message.sliced(IdSize).chopped(ChecksumSize));
    switch (static_cast<Request>(message[0])) {
    case Request::SetMode: return ReceiveCommand(peer, frame);
    case Request::Time: return ReceiveTime(peer, frame);
    case Request::Network: return ReceiveNetwork(frame);
    case Request::Task: return peer == _master ? ReceiveTask(frame) : Acknowledge(peer, Verdict::NotMaster);
    case Request::Step: return ReceiveStep(peer, frame);
    }
}

void Abacus::ReceiveCommand(QWebSocket* peer, Reader frame)
{
    frame.Take<quint8>(); // any protocol byte will do: the application assigns before it has read ours
    const auto command = frame.Take<Command>();
    if (!frame.Ok())
        return;
    // Counts refused commands too, since the rights are checked below.
    ++_commandCounts[command];

    // The order decides who may do what: the first branches serve any peer, two work only during a
    // setup, and PowerOff is open to all while nobody is assigned. What remains is for the master;
    // others get NotMaster.
    if (command == Command::Status)
        SendTo(peer, Reply::Status, StatusPayload());
    else if (command == Command::Assign)
        Assign(peer, frame.Take<quint32>());
    else if (command == Command::Unassign)
        Unassign(peer);
    else if (command == Command::Disconnect)
        peer->close();
    else if (_isInSetup && command == Command::ReadNetworkName)
        SendTo(peer, Reply::NetworkName, NetworkNamePayload());
    else if (_isInSetup && command == Command::Reset && frame.Take<quint8>() == JoinNetwork)
        Restart();
    else if (command == Command::PowerOff && !IsAssigned()) // the application lets go of it first
        PowerOff();
    else if (peer == _master)
        ReceiveMasterCommand(command);
    else
        Acknowledge(peer, Verdict::NotMaster);
}

void Abacus::ReceiveMasterCommand(Command command)
{
    switch (command) {
    case Command::PowerOff: return PowerOff();
    case Command::Reset: return Restart();
    case Command::SummaryReceived: return _task.SummaryReceived();
    case Command::StatsReceived: return _task.StatsReceived();
    case Command::SensorTest: return emit Noticed("tests its sensors");
    case Command::LightNumber:
    case Command::LightInput:
    case Command::LightColors:
    case Command::LightCheck: return SendStatus();
    case Command::LightsOff:
        // During a game the application may send this after every frame, and an answer would never let it stop.
        if (Flags() == GameFlags::Wait)
            SendStatus();
        return;
    default: return Acknowledge(_master, Verdict::Unrecognized);
    }
}

void Abacus::ReceiveTime(QWebSocket* peer, Reader frame)
{
    const auto time = frame.Take<quint64>();
    // A frame of the wrong length, or a time that needs more than 48 bits, is dropped without an
    // answer.
    if (!frame.AtEnd() || time >> 48)
        return;
    // Kept as a distance, so device time runs on with the clock: a time 5000 ms ahead stores 5000.
    _clockOffset = static_cast<qint64>(time) - _clock.Now().toMSecsSinceEpoch();
    SendTo(peer, Reply::Status, StatusPayload());
}

void Abacus::ReceiveNetwork(Reader frame)
{
    frame.Take<quint16>(); // which of its stored networks; it keeps one
    const QByteArray name = frame.TakeText(33);
    const QByteArray password = frame.TakeText(65);
    // AtEnd can judge only after all three fields are taken, hence the check comes before storing
    // but after reading.
    if (!_isInSetup || !frame.AtEnd())
        return;
    _networkName = name;
    _networkPassword = password;
    emit Noticed(QString("stores the network \"%1\"").arg(NetworkName()));
}

void Abacus::ReceiveTask(const Reader& frame)
{
    // The first reason that applies wins. _task gets the frame even when it is refused, along with
    // the verdict.
    std::optional<TaskVerdict> refusal;
    if (Has(AbacusFault::RejectsTask))
        refusal = TaskVerdict::BadData;
    else if (!IsClockSet())
        refusal = TaskVerdict::NoTime;
    else if (_steps.IsRunning())
        refusal = TaskVerdict::Busy;
    _task.Receive(frame, refusal);
}

// The two games shut each other out: ReceiveTask gives Busy during a step game, and here a running
// whole task gives OtherGame.
void Abacus::ReceiveStep(QWebSocket* peer, const Reader& frame)
{
    if (peer != _master)
        Acknowledge(peer, Verdict::NotMaster);
    else if (_task.IsRunning())
        _steps.Refuse(StepState::OtherGame);
    else
        _steps.Receive(frame);
}

void Abacus::Assign(QWebSocket* peer, quint32 token)
{
    if (Has(AbacusFault::Busy))
        return Acknowledge(peer, Verdict::Busy);
    // With a master on token 7, another peer sending 7 takes over as AssignedAgain, and one
    // sending 8 is turned away; the master itself may send 8 and gets TokenChanged.
    if (Has(AbacusFault::Taken) || (_master && _master != peer && token != _token))
        return Acknowledge(peer, Verdict::Taken);

    Verdict verdict = Verdict::AssignedAnew;
    if (_master)
        verdict = token == _token ? Verdict::AssignedAgain : Verdict::TokenChanged;
    // Set before the replies, as Acknowledge echoes the token only to _master and SendStatus goes
    // to it alone.
    _master = peer;
    _token = token;
    Acknowledge(peer, verdict);
    SendStatus();
    emit Noticed("is assigned");
}

void Abacus::Unassign(QWebSocket* peer)
{
    if (Has(AbacusFault::Taken) || (_master && _master != peer))
        return Acknowledge(peer, Verdict::NotMaster);
    // Released first, so nothing that the games send through Send while resetting goes out, and
    // the final reply carries token 0.
    Release();
    _steps.Reset();
    _task.Reset();
    pupil.GameOver();
    Acknowledge(peer, Verdict::Ok);
}

void Abacus::Release()
{
    _token = 0;
    if (std::exchange(_master, nullptr))
        emit Noticed("is free");
}

} // namespace Standin
