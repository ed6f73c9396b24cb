#pragma once

#include "engine/core/Callback.h"
#include "engine/routines/Task.h"

#include <tuple>

/// What a routine can `co_await`, besides another task.
class [[nodiscard]] Waiting
{
public:
    explicit Waiting(Wait::Kind kind, FramePhase phase, float seconds = 0) : _wait{kind, phase, seconds, {}} {}
    explicit Waiting(std::function<bool()> condition)
        : _wait{Wait::Kind::Condition, FramePhase::Frame, 0, std::move(condition)}
    {}

    bool await_ready() const { return _wait.condition && _wait.condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self)
    {
        self.promise().routine->Suspend(self, std::move(_wait));
    }
    void await_resume() const {}

private:
    Wait _wait;
};

/// Scaled time; at least one frame.
inline Waiting Seconds(float seconds)
{
    return Waiting(Wait::Kind::ScaledTime, FramePhase::Frame, seconds);
}
inline Waiting RealSeconds(float seconds)
{
    return Waiting(Wait::Kind::RealTime, FramePhase::Frame, seconds);
}
inline Waiting NextFrame()
{
    return Waiting(Wait::Kind::Phase, FramePhase::Frame);
}
inline Waiting EndOfFrame()
{
    return Waiting(Wait::Kind::Phase, FramePhase::EndOfFrame);
}
inline Waiting FixedStep()
{
    return Waiting(Wait::Kind::Phase, FramePhase::FixedStep);
}

/// A closure inside a `co_await` expression captures by reference (`[&]`): the routine's locals outlive the wait.
template <class F>
concept CapturesReferences = std::is_trivially_destructible_v<F>;

/// Goes on at once when the condition holds, else looks once a frame.
template <CapturesReferences F>
Waiting Until(F condition)
{
    return Waiting([condition] { return bool(condition()); });
}

template <CapturesReferences F>
Waiting While(F condition)
{
    return Waiting([condition] { return !condition(); });
}

/// Waits for a routine that runs on its own, perhaps on another host.
inline Waiting Finished(const RoutineHandle& routine)
{
    return Waiting([routine] { return !routine.IsRunning(); });
}

/// Turns a call that reports through a callback into a wait. Several arguments come as a tuple.
///
///     const int count = co_await Await<int>([&](Callback<int> done) { api.Load(done); });
template <class... Args>
class [[nodiscard]] Await
{
public:
    template <CapturesReferences F>
    explicit Await(F start) : _start(start)
    {}

    bool await_ready()
    {
        _start(Callback<Args...>(_lifetime, [this](Args... args) {
            _lifetime.Renew(); // Only the first call counts.
            _result.emplace(std::forward<Args>(args)...);
            if (_routine)
                _routine->Resume();
        }));
        return _result.has_value();
    }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self)
    {
        _routine = self.promise().routine;
        _routine->Suspend(self, {Wait::Kind::Signal});
    }

    auto await_resume()
    {
        if constexpr (sizeof...(Args) == 1)
            return std::move(std::get<0>(*_result));
        else if constexpr (sizeof...(Args) > 1)
            return std::move(*_result);
    }

private:
    std::function<void(Callback<Args...>)> _start;
    std::optional<std::tuple<std::decay_t<Args>...>> _result;
    RoutineState* _routine = nullptr;
    Lifetime _lifetime;
};
