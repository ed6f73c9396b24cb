#pragma once

#include "standin/abacus/Alarm.h"

#include <deque>

namespace Standin {

class Abacus;

enum class Manner {
    Idle,  ///< Touches nothing.
    Right, ///< Sets the target after `thinkingTime`.
    Wrong, ///< Sets a number beside the target after `thinkingTime`.
    Slow,  ///< Sets the target after `slowTime`, unless the next one comes first.
};

/// The child at a simulated abacus. Unless idle, it copies hints and clears the beads after a game.
class AbacusPupil
{
public:
    AbacusPupil(Abacus& abacus, Clock& clock) : _abacus(abacus), _move(clock) {}

    Manner manner = Manner::Idle;
    /// The manners for the next targets, one each; `manner` holds once they are used up.
    std::deque<Manner> script;
    std::chrono::milliseconds thinkingTime{400};
    std::chrono::milliseconds slowTime{8000};
    /// The device does not tell which step is the last, so the pupil presses whenever no new one has come for a while.
    bool pressesButton = false;

    void Asked(int target);
    void Hinted(int number);
    void GameOver();

private:
    void Move(std::chrono::milliseconds delay, int number);
    void PressLater();

    Abacus& _abacus;
    Alarm _move;
    Manner _current = Manner::Idle;
};

} // namespace Standin
