#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <mutex>
#include <vector>

/// A list of handlers, each dropped with its owner. Handlers may change the list, or destroy the event, while it is
/// raised: one that is removed is not called any more, and one that is added waits for the next time.
template <class... Args>
class Event
{
public:
    Event() = default;
    Event(const Event&) {} // Subscribers follow an object, not its copies.
    Event& operator=(const Event&) { return *this; }

    void Subscribe(Callback<Args...> handler)
    {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_entries, [](const auto& entry) { return !entry->handler; });
        _entries.push_back(std::make_shared<Entry>(std::move(handler)));
    }

    template <class O, class F>
    void Subscribe(O&& owner, F&& function)
    {
        Subscribe(Callback<Args...>(std::forward<O>(owner), std::forward<F>(function)));
    }

    /// Removes all of the owner's handlers.
    void Unsubscribe(const Owner& owner)
    {
        RemoveIf([&](const Entry& entry) { return entry.handler.BelongsTo(owner); });
    }

    void Clear()
    {
        RemoveIf([](const Entry&) { return true; });
    }

    bool HasSubscribers() const
    {
        return std::ranges::any_of(Snapshot(), [](const auto& entry) { return bool(entry->handler); });
    }

    void Raise(Args... args) const
    {
        for (const auto& entry : Snapshot()) {
            if (!entry->removed)
                entry->handler(args...);
        }
    }

    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry
    {
        explicit Entry(Callback<Args...> callback) : handler(std::move(callback)) {}

        Callback<Args...> handler;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> Snapshot() const
    {
        const std::scoped_lock lock(_mutex);
        return _entries;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches)
    {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_entries, [&](const auto& entry) { return entry->removed = matches(*entry); });
    }

    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<Entry>> _entries;
};
