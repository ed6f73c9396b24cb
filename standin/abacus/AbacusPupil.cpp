/*
 * Plays the child by answering the device's events with delayed bead moves and button presses. All
 * of them use the one alarm _move, so each newly planned action replaces the one still pending.
 */
#include "standin/abacus/AbacusPupil.h"

#include "standin/abacus/Abacus.h"

namespace Standin {

using namespace std::chrono_literals;

namespace {

constexpr auto PressAfter = 2s;
constexpr auto ClearAfter = 1s;

} // namespace

void AbacusPupil::Asked(int target)
{
    _current = manner;
    if (!script.empty()) {
        _current = script.front();
        script.pop_front();
    }
    switch (_current) {
    case Manner::Idle: return _move.Cancel();
    case Manner::Right: return Move(thinkingTime, target);
    // 25 becomes 26; only 999,999 goes down, to 999,998, to stay within range.
    case Manner::Wrong: return Move(thinkingTime, target < Abacus::MaxNumber ? target + 1 : target - 1);
    case Manner::Slow: return Move(slowTime, target);
    }
}

void AbacusPupil::Hinted(int number)
{
    if (_current != Manner::Idle)
        Move(thinkingTime, number);
}

void AbacusPupil::GameOver()
{
    // The exchange lets only the first of repeated calls clear the beads.
    if (std::exchange(_current, Manner::Idle) != Manner::Idle)
        _move.Set(ClearAfter, [this] { _abacus.SetBeads(0); });
}

void AbacusPupil::Move(std::chrono::milliseconds delay, int number)
{
    _move.Set(delay, [this, number] {
        _abacus.SetBeads(number);
        PressLater();
    });
}

// Each press plans the next one 2 s later, until the step game ends.
void AbacusPupil::PressLater()
{
    if (!pressesButton || !_abacus.Steps().IsRunning())
        return;
    _move.Set(PressAfter, [this] {
        _abacus.PressButton();
        PressLater();
    });
}

} // namespace Standin
