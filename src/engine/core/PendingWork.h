#pragma once

#include <atomic>
#include <utility>

/// Held while something outside the frame loop is awaited: a reply, a handshake, a worker thread. Whoever steps the
/// clock by hand waits until none is held, so that such work takes no game time.
class PendingWork
{
public:
    PendingWork() { ++_count; }
    PendingWork(PendingWork&& other) noexcept : _held(std::exchange(other._held, false)) {}
    PendingWork& operator=(PendingWork&& other) noexcept
    {
        std::swap(_held, other._held);
        return *this;
    }
    ~PendingWork() { Done(); }

    void Done()
    {
        if (std::exchange(_held, false))
            --_count;
    }

    static int Count() { return _count; }

private:
    static inline std::atomic<int> _count = 0;
    bool _held = true;
};
