#include "engine/routines/RoutineState.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/routines/Task.h"

#include <vector>

namespace {

/// Keeps a wait of whole frames from taking one more because its `float` length was rounded up.
constexpr double Tolerance = 1e-4;

std::vector<std::shared_ptr<RoutineState>>& Running()
{
    static auto* const routines = new std::vector<std::shared_ptr<RoutineState>>;
    return *routines;
}

bool IsTimed(Wait::Kind kind)
{
    return kind == Wait::Kind::ScaledTime || kind == Wait::Kind::RealTime;
}

double ClockOf(Wait::Kind kind)
{
    return kind == Wait::Kind::RealTime ? Time::Real() : Time::Now();
}

} // namespace

std::shared_ptr<RoutineState> RoutineState::Adopt(Task<void> task)
{
    auto state = std::make_shared<RoutineState>();
    state->_promise = &task._frame.promise();
    state->_promise->routine = state.get();
    state->_root = state->_suspended = std::exchange(task._frame, {});
    state->_wait.kind = Wait::Kind::Signal;
    Running().push_back(state);
    return state;
}

void RoutineState::RunPhase(FramePhase phase)
{
    auto& routines = Running();
    // Routines that start meanwhile are appended, and have had their turn.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& routine = *routines[i];
        if (routine.IsDue(phase))
            routine.Resume();
    }
    if (phase == FramePhase::EndOfFrame)
        std::erase_if(routines, [](const auto& routine) { return routine->_ended; });
}

RoutineState::~RoutineState()
{
    DestroyFrames();
}

void RoutineState::Resume()
{
    if (_ended || _executing)
        return;
    const auto keepAlive = shared_from_this();

    // Nested tasks hand over through this loop, so a long run of them does not grow the stack.
    _executing = true;
    _next = std::exchange(_suspended, {});
    while (_next && !_ended)
        std::exchange(_next, {}).resume();
    _executing = false;

    if (_root.done() && _promise->error)
        Guarded([this] { std::rethrow_exception(_promise->error); });
    if (_ended || _root.done())
        Stop();
}

void RoutineState::Stop()
{
    _ended = true;
    if (!_executing)
        DestroyFrames();
}

void RoutineState::Suspend(std::coroutine_handle<> at, Wait wait)
{
    if (IsTimed(wait.kind)) {
        // Back-to-back waits count from the previous due time, unless that would rush through a stall.
        const double now = ClockOf(wait.kind);
        const bool followsOn = _wait.kind == wait.kind && now - _due <= Time::LongestFrame;
        _due = (followsOn ? _due : now) + wait.seconds;
    }
    _suspended = at;
    _wait = std::move(wait);
    _waitingSince = Time::Frame();
}

bool RoutineState::IsDue(FramePhase phase)
{
    if (_ended || _wait.phase != phase || _wait.kind == Wait::Kind::Signal)
        return false;
    if (phase != FramePhase::Frame)
        return true;
    if (_waitingSince == Time::Frame())
        return false;
    if (IsTimed(_wait.kind))
        return ClockOf(_wait.kind) + Tolerance >= _due;
    return _wait.kind == Wait::Kind::Phase || _wait.condition();
}

void RoutineState::DestroyFrames()
{
    if (_root)
        std::exchange(_root, {}).destroy();
}

bool RoutineHandle::IsRunning() const
{
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (const auto state = _state.lock())
        state->Stop();
}
