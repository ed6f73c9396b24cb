/*
 * Steps values over time. To puts a shared State into the list that All returns, and the Tween
 * handles hold it weakly, so they go dead once it is removed. Ending a tween only marks its state;
 * StepAll skips marked ones and erases them after its pass. Setters such as Ease and Delay go
 * through With, which ignores a tween that is no longer active.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

#include <QVector2D>
#include <QVector3D>

#include <cmath>

struct Tween::State
{
    bool IsActive() const { return !ended && owner.IsAlive(); }

    void ApplyAt(int round, float progress) const
    {
        // Rounds count from 0, so Yoyo runs the odd ones back. Flipping the progress before the
        // curve retraces the same path in reverse.
        const bool backwards = loop == Loop::Yoyo && round % 2 == 1;
        apply(float(curve.valueForProgress(backwards ? 1 - progress : progress)));
    }

    void Finish()
    {
        // Marked first, so that a completion that calls Complete or CompleteAll cannot finish this
        // tween twice.
        ended = true;
        // Lands on the last round's end, counting 0 or Forever as one round. Two Yoyo rounds give
        // ApplyAt(1, 1), which is back at the start.
        ApplyAt(std::max(rounds, 1) - 1, 1);
        onComplete();
    }

    void Step()
    {
        elapsed += realTime ? Time::RealDelta() : Time::Delta();
        if (elapsed < 0)
            return;
        // Rounds done so far, with a little added against rounding in the summed frame times. With
        // 0.5 seconds a round and 3 rounds, 1.25 seconds give about 2.5: half way through round 2.
        // A duration of 0 finishes on the first step, even with Forever.
        const double done = seconds > 0 ? (elapsed + 1e-5) / seconds : std::abs(rounds);
        if (seconds <= 0 || (rounds != Forever && done >= rounds))
            Finish();
        else
            ApplyAt(int(done), float(done - std::floor(done)));
    }

    Owner owner;
    std::function<void(float)> apply;
    QByteArray property;
    Action onComplete;
    QEasingCurve curve = QEasingCurve::OutQuad;
    float seconds = 0;
    double elapsed = 0; ///< Negative during the delay.
    int rounds = 1;
    Loop loop = Loop::Restart;
    bool realTime = false;
    bool ended = false;
};

namespace {

template <class T>
QVariant MixAs(const QVariant& from, const QVariant& to, float t)
{
    return QVariant::fromValue(Tween::Mix(from.value<T>(), to.value<T>(), t));
}

QVariant MixVariants(const QVariant& from, const QVariant& to, float t)
{
    // The type of the value moved from decides, and `to` is converted to it; other types, integers
    // among them, are mixed as doubles.
    switch (from.typeId()) {
    case QMetaType::QColor: return MixAs<QColor>(from, to, t);
    case QMetaType::QPointF: return MixAs<QPointF>(from, to, t);
    case QMetaType::QSizeF: return MixAs<QSizeF>(from, to, t);
    case QMetaType::QVector2D: return MixAs<QVector2D>(from, to, t);
    case QMetaType::QVector3D: return MixAs<QVector3D>(from, to, t);
    case QMetaType::QQuaternion: return MixAs<QQuaternion>(from, to, t);
    default: return MixAs<double>(from, to, t);
    }
}

} // namespace

std::vector<std::shared_ptr<Tween::State>>& Tween::All()
{
    static auto* const tweens = new std::vector<std::shared_ptr<State>>;
    return *tweens;
}

Tween Tween::To(Owner owner, float seconds, std::function<void(float)> apply)
{
    const auto state = std::make_shared<State>();
    state->owner = std::move(owner);
    state->apply = std::move(apply);
    state->seconds = seconds;
    All().push_back(state);

    Tween tween;
    tween._state = state;
    return tween;
}

Tween Tween::Property(QObject* target, const char* name, const QVariant& to, float seconds)
{
    const QByteArray property(name);
    // Done before the new tween is listed under this name, or it would end too.
    for (const auto& other : All())
        other->ended |= other->property == property && other->owner == target;

    // `from` is read at the first call, which comes after any delay, and is kept inside the stored
    // function for later calls.
    const auto apply = [=, from = QVariant()](float progress) mutable {
        if (!from.isValid())
            from = target->property(property);
        target->setProperty(property, MixVariants(from, to, progress));
    };
    return To(target, seconds, apply).With([&](State& state) { state.property = property; });
}

void Tween::KillAll(const Owner& owner)
{
    for (const auto& state : All())
        state->ended |= state->owner == owner;
}

void Tween::CompleteAll(const Owner& owner)
{
    // Works on a copy, because completions may start tweens and so change the list; those are not
    // completed here.
    for (const auto& state : std::vector(All())) {
        if (state->IsActive() && state->owner == owner)
            state->Finish();
    }
}

void Tween::CompleteAll()
{
    for (const auto& state : std::vector(All())) {
        if (state->IsActive() && state->rounds != Forever)
            state->Finish();
    }
}

bool Tween::IsTweening(const Owner& owner)
{
    return std::ranges::any_of(All(), [&](const auto& state) { return state->IsActive() && state->owner == owner; });
}

void Tween::StepAll()
{
    for (const auto& state : std::vector(All())) {
        if (state->IsActive())
            Guarded([&] { state->Step(); });
    }
    std::erase_if(All(), [](const auto& state) { return !state->IsActive(); });
}

template <class Change>
Tween Tween::With(Change change) const
{
    if (const auto state = _state.lock(); state && state->IsActive())
        change(*state);
    return *this;
}

Tween Tween::Ease(const QEasingCurve& curve) const
{
    return With([&](State& state) { state.curve = curve; });
}

Tween Tween::Delay(float seconds) const
{
    // A delay of half a second is stored as -0.5. Step applies nothing while the sum is below 0,
    // and what goes past 0 counts for the tween.
    return With([&](State& state) { state.elapsed = -seconds; });
}

Tween Tween::Loops(int count, Loop kind) const
{
    return With([&](State& state) {
        state.rounds = count;
        state.loop = kind;
    });
}

Tween Tween::InRealTime() const
{
    return With([](State& state) { state.realTime = true; });
}

Tween Tween::OnComplete(Action action) const
{
    return With([&](State& state) { state.onComplete = std::move(action); });
}

bool Tween::IsActive() const
{
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const
{
    With([](State& state) { state.ended = true; });
}

void Tween::Complete() const
{
    With([](State& state) { state.Finish(); });
}

QColor Tween::Mix(const QColor& from, const QColor& to, float t)
{
    // Curves such as OutBack go beyond 1, which would push a channel out of range.
    const auto mix = [t](float a, float b) { return std::clamp(Mix(a, b, t), 0.0f, 1.0f); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

QQuaternion Tween::Mix(const QQuaternion& from, const QQuaternion& to, float t)
{
    return QQuaternion::slerp(from, to, t);
}
