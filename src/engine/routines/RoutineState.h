#pragma once

#include <QtGlobal>

#include <coroutine>
#include <functional>
#include <memory>

template <class T>
class Task;
struct TaskPromise;

/// When in a frame routines are resumed.
enum class FramePhase { FixedStep, Frame, EndOfFrame };

/// What a suspended routine waits for.
struct Wait
{
    enum class Kind { Phase, ScaledTime, RealTime, Condition, Signal };

    Kind kind = Kind::Phase;
    FramePhase phase = FramePhase::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

/// One running routine: its chain of nested tasks and what the innermost one waits for.
class RoutineState : public std::enable_shared_from_this<RoutineState>
{
public:
    /// Takes the task over. It runs from the first Resume on.
    static std::shared_ptr<RoutineState> Adopt(Task<void> task);
    /// Resumes the routines that are due, in the order in which they were started.
    static void RunPhase(FramePhase phase);

    ~RoutineState();

    void Resume();
    /// A routine that is stopped from inside itself runs on to its next `co_await`.
    void Stop();
    bool IsRunning() const { return !_ended; }

    void ContinueWith(std::coroutine_handle<> next) { _next = next; }
    void Suspend(std::coroutine_handle<> at, Wait wait);

private:
    bool IsDue(FramePhase phase);
    void DestroyFrames();

    std::coroutine_handle<> _root;
    TaskPromise* _promise = nullptr;
    std::coroutine_handle<> _suspended;
    std::coroutine_handle<> _next;
    Wait _wait;
    qint64 _waitingSince = 0;
    double _due = 0;
    bool _executing = false;
    bool _ended = false;
};

/// Refers to a routine without keeping it alive. An empty handle is one that has ended.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineState>& state) : _state(state) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop() const;

private:
    std::weak_ptr<RoutineState> _state;
};
