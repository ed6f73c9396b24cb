#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

/// Lets a plain class own callbacks and subscriptions: keep one as a member and pass it where an Owner is asked for.
class Lifetime
{
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {} // A copy is another object, so it owns nothing yet.
    Lifetime& operator=(const Lifetime&) { return *this; }

    /// Drops everything owned so far, such as the replies to an earlier request.
    void Renew() { _token = std::make_shared<char>(); }

private:
    friend class Owner;
    std::shared_ptr<char> _token = std::make_shared<char>();
};

/// A weak reference to whoever a callback, subscription or tween belongs to.
class Owner
{
public:
    Owner() = default;
    Owner(const QObject* object) : _object(object), _identity(object) {}
    Owner(const Lifetime& lifetime) : _token(lifetime._token), _identity(lifetime._token.get()) {}
    template <class T>
    Owner(const QPointer<T>& object) : Owner(object.data())
    {}
    template <class T>
    Owner(const std::shared_ptr<T>& object) : _token(object), _identity(object.get())
    {}

    /// For code that touches only statics and what it has captured by value.
    static Owner Process()
    {
        static const auto* const immortal = new Lifetime;
        return *immortal;
    }

    bool IsAlive() const { return !_object.isNull() || !_token.expired(); }
    bool operator==(const Owner& other) const { return _identity == other._identity && IsAlive() == other.IsAlive(); }

private:
    QPointer<const QObject> _object;
    std::weak_ptr<const void> _token;
    const void* _identity = nullptr;
};
