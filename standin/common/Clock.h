#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <map>

namespace Standin {

/// The only source of time in a stand-in, so that a test can play minutes in a moment.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDateTime Now() const = 0;

    /// Runs `action` after `delay`, unless `owner` is destroyed first.
    virtual void After(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime Now() const override;
    void After(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) override;
};

/// Stands still until it is advanced.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(QDateTime start) : _start(std::move(start)) {}

    QDateTime Now() const override;
    void After(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) override;

    /// Runs what falls due on the way, each action at its own time.
    void Advance(std::chrono::microseconds span);

private:
    struct Timer
    {
        QPointer<QObject> owner;
        std::function<void()> action;
    };

    QDateTime _start;
    std::chrono::microseconds _elapsed{};
    std::multimap<std::chrono::microseconds, Timer> _timers;
};

} // namespace Standin
