#pragma once

#include "engine/routines/RoutineState.h"

#include <exception>
#include <optional>
#include <utility>

/// What the promises of all tasks share: the routine they run in, and the task that awaits them.
struct TaskPromise
{
    struct ReturnToCaller : std::suspend_always
    {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> self) const noexcept
        {
            self.promise().routine->ContinueWith(self.promise().caller);
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    RoutineState* routine = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
};

template <class T>
struct TaskResult
{
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct TaskResult<void>
{
    void return_void() const {}
    void Take() const {}
};

/// A coroutine that runs inside a routine: start it with Component::StartRoutine, or `co_await` it from another.
///
/// It outlives its caller's statement, so it takes its parameters by value. g++ 12 destroys aggregates and closures
/// twice when they are temporaries of a `co_await` expression: name them first, unless they hold only references.
template <class T = void>
class [[nodiscard]] Task
{
public:
    struct promise_type : TaskPromise, TaskResult<T>
    {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Task()
    {
        if (_frame)
            _frame.destroy();
    }

    bool await_ready() const noexcept { return false; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller)
    {
        _frame.promise().caller = caller;
        _frame.promise().routine = caller.promise().routine;
        caller.promise().routine->ContinueWith(_frame);
    }

    T await_resume()
    {
        if (_frame.promise().error)
            std::rethrow_exception(_frame.promise().error);
        return _frame.promise().Take();
    }

private:
    friend class RoutineState;
    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

using Routine = Task<>;
