/*
 * Runs the device's life: power, setup, restart, and what beads, button and faults lead to. Every
 * start passes through Shutdown, which clears games, clock offset and hint. The delayed power
 * steps share the one alarm _power, so a later one replaces an earlier. Radio signals lead to
 * Greet, Receive and Forget; Ask, ShowHint and GameOver pass events on to the pupil.
 */
#include "standin/abacus/Abacus.h"

#include <algorithm>

namespace Standin {

using namespace std::chrono_literals;

namespace {

/// Long enough for the last frame to be read before the socket is cut.
constexpr auto ShutdownTime = 500ms;
constexpr auto BootTime = 1500ms;

} // namespace

Abacus::Abacus(const QHostAddress& address, const QString& mac, Clock& clock)
    : pupil(*this, clock), _address(address), _mac(mac), _clock(clock), _steps(*this, clock), _task(*this, clock),
      _power(clock)
{
    connect(&_radio, &Radio::Opened, this, [this](QWebSocket* peer) {
        ++_connectionCount;
        Greet(peer);
    });
    connect(&_radio, &Radio::Received, this, &Abacus::Receive);
    connect(&_radio, &Radio::Closed, this, &Abacus::Forget);
    PowerOn();
}

Abacus::~Abacus() = default;

void Abacus::SetBeads(int number)
{
    number = std::clamp(number, 0, MaxNumber);
    if (std::exchange(_beads, number) == number)
        return;
    emit Noticed(QString("beads show %1").arg(number));
    // During a step game only that game hears of the move; otherwise the whole task is told and a
    // plain status goes out.
    if (_steps.IsRunning())
        return _steps.BeadsMoved();
    _task.BeadsMoved();
    SendStatus();
}

void Abacus::PressButton()
{
    _steps.PressButton();
}

void Abacus::SetBattery(int percent)
{
    _battery = std::clamp(percent, 0, 100);
}

void Abacus::SetFault(AbacusFault fault, bool isOn)
{
    if (isOn)
        _faults.insert(fault);
    else
        _faults.erase(fault);

    if (Has(AbacusFault::Taken))
        Release();
    // The list is emptied first because Greet puts a peer back while Silent still holds.
    for (QWebSocket* peer : std::exchange(_ungreeted, {}))
        Greet(peer);
}

int Abacus::CountOf(Wire::Command command) const
{
    const auto found = _commandCounts.find(command);
    return found == _commandCounts.end() ? 0 : found->second;
}

void Abacus::PowerOn()
{
    if (IsListening())
        return;
    // Also cancels a pending _power alarm, which after a recent PowerOff would cut the new
    // listening.
    Shutdown();
    if (_radio.Listen(_address))
        emit Noticed("is on at " + _address.toString());
}

void Abacus::PowerOff()
{
    // Set before the goodbyes so that their header carries the flag; Receive ignores all frames
    // from here on.
    _isPoweringOff = true;
    _radio.StopListening();
    for (QWebSocket* peer : std::vector(_radio.Peers()))
        SendTo(peer, Wire::Reply::Status, StatusPayload());
    _power.Set(ShutdownTime, [this] { Shutdown(); });
    emit Noticed("switches off");
}

void Abacus::StartSetup(const QHostAddress& setupAddress)
{
    Shutdown();
    _isInSetup = true;
    if (_radio.Listen(setupAddress))
        emit Noticed("waits for a network at " + setupAddress.toString());
}

void Abacus::Restart()
{
    _radio.StopListening();
    // The sockets go after 500 ms and listening resumes 1500 ms later. Shutdown cancels _power, so
    // the second alarm must be set after it.
    _power.Set(ShutdownTime, [this] {
        Shutdown();
        _power.Set(BootTime, [this] { PowerOn(); });
    });
    emit Noticed("restarts");
}

void Abacus::Shutdown()
{
    _power.Cancel();
    _radio.StopListening();
    _radio.DropAll();
    _steps.Reset();
    _task.Reset();
    _clockOffset.reset();
    _hint.reset();
    _isInSetup = false;
    _isPoweringOff = false;
}

qint64 Abacus::DeviceTime() const
{
    return _clock.Now().toMSecsSinceEpoch() + _clockOffset.value_or(0);
}

void Abacus::Ask(int target)
{
    _hint.reset();
    emit Noticed(QString("waits for %1").arg(target));
    pupil.Asked(target);
}

void Abacus::ShowHint(int number)
{
    _hint = number;
    emit Noticed(QString("lights the hint %1").arg(number));
    pupil.Hinted(number);
}

void Abacus::GameOver()
{
    emit Noticed("ends its game");
    pupil.GameOver();
}

} // namespace Standin
