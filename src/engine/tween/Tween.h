#pragma once

#include "engine/routines/Waits.h"

#include <QColor>
#include <QEasingCurve>
#include <QQuaternion>
#include <QVariant>

/// A handle on a change over time, stepped on the game's clock. It stops silently when its owner is gone.
///
///     Tween::Property(card, "opacity", 0.0, 0.3f).Ease(QEasingCurve::InQuad).OnComplete({this, &Deck::Next});
class Tween
{
public:
    static constexpr int Forever = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;

    /// Calls `apply` with the eased progress, from 0 to 1. The default ease is OutQuad.
    static Tween To(Owner owner, float seconds, std::function<void(float)> apply);

    template <class T, class Setter>
    static Tween Value(Owner owner, T from, T to, float seconds, Setter set)
    {
        return To(std::move(owner), seconds, [=](float progress) { set(Mix(from, to, progress)); });
    }

    /// Moves a number, colour, point, vector or rotation property on from the value it has when the tween begins.
    /// The target is the owner. An earlier tween of the same property is killed.
    static Tween Property(QObject* target, const char* name, const QVariant& to, float seconds);

    static void KillAll(const Owner& owner);
    static void CompleteAll(const Owner& owner);
    /// Every tween of the application that has an end.
    static void CompleteAll();
    static bool IsTweening(const Owner& owner);

    Tween Ease(const QEasingCurve& curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    Tween InRealTime() const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    void Kill() const;
    /// Jumps to the end and reports completion.
    void Complete() const;

    template <class T>
    static T Mix(const T& from, const T& to, float t)
    {
        return T(from + (to - from) * t);
    }
    static QColor Mix(const QColor& from, const QColor& to, float t);
    static QQuaternion Mix(const QQuaternion& from, const QQuaternion& to, float t);

private:
    friend class FrameLoop;
    struct State;

    static std::vector<std::shared_ptr<State>>& All();
    static void StepAll();
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<State> _state;
};

inline Waiting Finished(const Tween& tween)
{
    return Waiting([tween] { return !tween.IsActive(); });
}
