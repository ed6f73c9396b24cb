#include "standin/abacus/StepGame.h"

namespace Standin {

using namespace std::chrono_literals;
using namespace Wire;

namespace {

constexpr quint8 EndStep = 198;
constexpr int MaxPresses = 7; // three bits, and 0 means none
constexpr auto AbandonedAfter = 60s;

} // namespace

void StepGame::Receive(Reader frame)
{
    const auto step = frame.Take<quint8>();
    const auto mode = frame.Take<StepMode>();
    const auto hash = frame.Take<quint32>();
    const auto target = FromBcd(frame.Take<quint32>());
    frame.Take<quint16>(); // how long a match stays lit

    const bool knownMode = mode == StepMode::Step || mode == StepMode::Hint || mode == StepMode::End;
    if (!frame.AtEnd() || !target || !knownMode)
        return Refuse(StepState::BadParameter);
    if (IsRunning() && hash != _hash)
        return Refuse(StepState::BadHash);

    if (mode == StepMode::End)
        return Stop(StepState::End);
    if (!IsRunning() && hash == _hash)
        return Stop(StepState::Expired);

    _abandoned.Set(AbandonedAfter, [this] { Stop(StepState::Expired); });
    if (IsRunning())
        Follow({step, mode, *target});
    else
        Start(hash, {step, mode, *target});
}

void StepGame::Refuse(StepState error)
{
    _pace.Set(Pace, [this, error] { Report(error); });
}

void StepGame::BeadsMoved()
{
    // The new number and the verdict on it travel in one frame: the application reads the mark as it sees the number.
    Match();
    Report(_state);
}

void StepGame::PressButton()
{
    if (_flags != GameFlags::Step)
        return;
    _presses = _presses % MaxPresses + 1;
    Report(_state);
}

void StepGame::Reset()
{
    for (Alarm* alarm : {&_phase, &_pace, &_abandoned})
        alarm->Cancel();
    _flags = GameFlags::Wait;
    _state = StepState::End;
    _hash.reset();
}

void StepGame::Start(quint32 hash, const Order& order)
{
    _hash = hash;
    _order = order;
    _presses = 0;
    _flags = GameFlags::StepStarting;
    _state = StepState::WaitStart;
    _matchTime = _board.DeviceTime() + StartLead.count();
    _phase.Set(StartLead, [this] {
        _flags = GameFlags::Step;
        Present();
    });
    Report(_state);
}

void StepGame::Follow(const Order& order)
{
    if (order == _order) {
        if (!_pace.IsSet())
            _pace.Set(Pace, [this] { Report(_state); });
        return;
    }
    _order = order;
    if (_flags == GameFlags::Step)
        Present();
    else
        Report(_state);
}

void StepGame::Present()
{
    const bool isHint = _order.mode == StepMode::Hint;
    _state = isHint ? StepState::Hint : StepState::WaitInput;
    _matchTime = 0;
    Report(_state);

    if (isHint)
        _board.ShowHint(_order.target);
    else if (_order.step != EndStep)
        _board.Ask(_order.target);

    // The application marks a step only when its state changes, so even beads that already match get both reports.
    if (Match())
        Report(_state);
}

bool StepGame::Match()
{
    if (_state != StepState::WaitInput || _order.step == EndStep || _board.Beads() != _order.target)
        return false;
    _state = StepState::Correct;
    _matchTime = _board.DeviceTime();
    return true;
}

void StepGame::Stop(StepState state)
{
    if (_flags == GameFlags::StepStopping)
        return;
    if (IsRunning())
        _board.GameOver();
    _abandoned.Cancel();

    // Also when no game ran: only a change of flags makes the application stop sending step frames.
    _flags = GameFlags::StepStopping;
    _state = state;
    _matchTime = 0;
    Report(_state);
    _phase.Set(Pace, [this] {
        _flags = GameFlags::Wait;
        _board.SendStatus();
    });
}

void StepGame::Report(StepState state)
{
    _pace.Cancel();
    const int stateByte = _presses << 5 | static_cast<int>(state);
    _board.SendStepStatus(Writer().Put(_hash.value_or(0)).Put(_order.step).Put(stateByte, 1).Put(_matchTime).Bytes());
}

} // namespace Standin
