#pragma once

#include "standin/abacus/Alarm.h"
#include "standin/abacus/Board.h"

namespace Standin {

/// The device's side of a step game: the application names each target, the device tells when the beads match it.
class StepGame
{
public:
    static constexpr std::chrono::milliseconds StartLead{4200};
    /// The application answers each report at once, so a report with nothing new waits this long.
    static constexpr std::chrono::milliseconds Pace{100};

    StepGame(Board& board, Clock& clock) : _board(board), _phase(clock), _pace(clock), _abandoned(clock) {}

    void Receive(Wire::Reader frame);
    /// Answers a step frame with an error and leaves the game as it is.
    void Refuse(Wire::StepState error);
    void BeadsMoved();
    void PressButton();
    /// Forgets the game without a word, as a restart does.
    void Reset();

    Wire::GameFlags Flags() const { return _flags; }
    bool IsRunning() const { return _flags == Wire::GameFlags::StepStarting || _flags == Wire::GameFlags::Step; }
    Wire::StepState State() const { return _state; }
    int Step() const { return _order.step; }
    int Target() const { return _order.target; }

private:
    struct Order
    {
        quint8 step = 0;
        Wire::StepMode mode = Wire::StepMode::Step;
        int target = 0;

        bool operator==(const Order&) const = default;
    };

    void Start(quint32 hash, const Order& order);
    void Follow(const Order& order);
    void Present();
    bool Match();
    void Stop(Wire::StepState state);
    void Report(Wire::StepState state);

    Board& _board;
    Alarm _phase;
    Alarm _pace;
    Alarm _abandoned;
    Wire::GameFlags _flags = Wire::GameFlags::Wait;
    Wire::StepState _state = Wire::StepState::End;
    std::optional<quint32> _hash;
    Order _order;
    int _presses = 0;
    qint64 _matchTime = 0;
};

} // namespace Standin
