#pragma once

#include "standin/common/Clock.h"

namespace Standin {

/// One delayed action on a stand-in's clock. Setting it again, or destroying it, drops the earlier one.
class Alarm
{
public:
    explicit Alarm(Clock& clock) : _clock(clock) {}

    void Set(std::chrono::milliseconds delay, std::function<void()> action)
    {
        _clock.After(delay, &_owner, [this, turn = ++_turn, action = std::move(action)] {
            if (turn != _turn)
                return;
            _isSet = false;
            action();
        });
        _isSet = true;
    }

    void Cancel()
    {
        ++_turn;
        _isSet = false;
    }

    bool IsSet() const { return _isSet; }

private:
    Clock& _clock;
    QObject _owner;
    quint64 _turn = 0;
    bool _isSet = false;
};

} // namespace Standin
