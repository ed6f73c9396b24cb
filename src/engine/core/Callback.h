#pragma once

#include "engine/core/Owner.h"

#include <concepts>
#include <functional>

/// A function that belongs to an owner. Calling it does nothing when it is empty or the owner is gone.
///
///     api.Load({this, [this](int count) { Show(count); }});
///     api.Load({this, &Panel::Show});
template <class... Args>
class Callback
{
    template <class F>
    static constexpr bool Fits = std::invocable<F&, Args...> || std::invocable<F&>; // Arguments may be ignored.

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires Fits<F> Callback(Owner owner, F function) : _owner(std::move(owner))
    {
        if constexpr (std::invocable<F&, Args...>)
            _function = std::make_shared<Function>(std::move(function));
        else
            _function = std::make_shared<Function>([function](Args...) mutable { function(); });
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* object, Method method)
        : Callback(object, std::bind_front(method, object))
    {}

    /// A function that captures nothing needs no owner.
    template <class F>
    requires(Fits<F> && (std::is_empty_v<F> || std::is_pointer_v<F>)) Callback(F function)
        : Callback(Owner::Process(), function)
    {}

    /// For a function that holds by value all that it uses.
    template <class F>
    static Callback SelfContained(F function)
    {
        return {Owner::Process(), std::move(function)};
    }

    explicit operator bool() const { return _function && _owner.IsAlive(); }
    bool BelongsTo(const Owner& owner) const { return _owner == owner; }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        const auto held = _function; // The call may reassign or destroy this callback.
        (*held)(std::forward<Args>(args)...);
    }

private:
    using Function = std::function<void(Args...)>;

    Owner _owner;
    std::shared_ptr<Function> _function;
};

using Action = Callback<>;
