#include "standin/common/Clock.h"

#include <QTimer>

namespace Standin {

QDateTime SystemClock::Now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::After(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action)
{
    QTimer::singleShot(delay, Qt::PreciseTimer, owner, std::move(action));
}

QDateTime ManualClock::Now() const
{
    return _start.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(_elapsed).count());
}

void ManualClock::After(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action)
{
    _timers.emplace(_elapsed + delay, Timer{owner, std::move(action)});
}

void ManualClock::Advance(std::chrono::microseconds span)
{
    const auto end = _elapsed + span;
    while (!_timers.empty() && _timers.begin()->first <= end) {
        auto due = _timers.extract(_timers.begin());
        _elapsed = due.key();
        if (due.mapped().owner)
            due.mapped().action();
    }
    _elapsed = end;
}

} // namespace Standin
