/*
 * Ties a component to the object that carries it and decides when its callbacks run. classBegin
 * notes the carrier and AttachTo registers the component with Lifecycle. Refresh then compares
 * what the state should be with _live, and calls OnEnable or OnDisable only on a difference.
 * TearDown ends everything once, when the carrier is destroyed. Routines are held as handles so
 * that they can be stopped together.
 */
#include "engine/core/Component.h"

#include "engine/core/Guarded.h"
#include "engine/core/Lifecycle.h"

#include <QQuickItem>
#include <QtQuick3D/private/qquick3dnode_p.h>

namespace {

// The action is taken by value, since a coroutine keeps its parameters across waits but not what a
// reference points to.
Routine Delayed(std::function<void()> action, float seconds)
{
    co_await Seconds(seconds);
    action();
}

Routine Repeated(std::function<void()> action, float firstAfter, float interval)
{
    co_await Seconds(firstAfter);
    for (;;) {
        action();
        // The wait begins after the action: a first delay of 1 and an interval of 2 act at roughly
        // 1, 3 and 5 seconds.
        co_await Seconds(interval);
    }
}

} // namespace

Component::Component(QObject* parent) : QObject(parent)
{
    static quint64 made = 0;
    _serial = ++made;
}

Component::~Component()
{
    // Set first, so that no routine can start any more. OnDisable and OnDestroy are not called
    // here, because the derived part is already gone and its overrides with it.
    _tornDown = true;
    StopAllRoutines();
    Lifecycle::Remove(this);
}

Component* Component::PersistentHost()
{
    static QPointer<Component> host;
    // The QPointer turns null when the host is destroyed, and the next call then makes a new one.
    if (!host)
        host = SceneObject::CreatePersistent("PersistentHost").AddComponent<Component>();
    return host;
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Refresh();
}

void Component::DestroyComponent()
{
    Lifecycle::DestroyLater(this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (_tornDown || !_object.IsActiveInHierarchy())
        return {};
    const auto state = RoutineState::Adopt(std::move(routine));
    RoutineHandle handle(state);
    // Finished routines are cleared out here, so the list does not grow with every start.
    std::erase_if(_routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    // Stored before Resume, so that a routine which calls StopAllRoutines before its first wait is
    // stopped too.
    _routines.push_back(handle);
    state->Resume();
    return handle;
}

void Component::StopAllRoutines()
{
    // The list is emptied before the loop, so whatever a stop sets off cannot change the list
    // being walked.
    for (const RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}

RoutineHandle Component::Invoke(std::function<void()> action, float seconds)
{
    return action ? StartRoutine(Delayed(std::move(action), seconds)) : RoutineHandle();
}

RoutineHandle Component::InvokeRepeating(std::function<void()> action, float firstAfter, float interval)
{
    return StartRoutine(Repeated(std::move(action), firstAfter, interval));
}

void Component::classBegin()
{
    // Noted now, because a carrier with a default property hands its children on to one of its parts.
    _object = parent();
}

void Component::componentComplete()
{
    AttachTo(_object ? _object.Get() : SceneObject(parent()).Get());
}

void Component::AttachTo(QObject* carrier)
{
    _object = carrier;
    setParent(carrier);
    // QObject emits destroyed before it deletes its children, so TearDown still finds a whole
    // component with its overrides in place.
    if (carrier)
        connect(carrier, &QObject::destroyed, this, &Component::TearDown);
    Lifecycle::Add(this);
}

void Component::WatchHierarchy()
{
    for (const auto& watch : std::exchange(_watches, {}))
        disconnect(watch);
    const auto changed = [this] { Lifecycle::MarkChanged(this); };

    // An item hears of its ancestors' visibility; a node has to listen to each of them.
    SceneObject object = _object;
    // Climbs from node to node and stops at the first object that is not one; if that is an item,
    // it is watched below. A changed parent matters too, since it makes this chain out of date.
    for (; auto* node = qobject_cast<QQuick3DNode*>(object.Get()); object = object.Parent()) {
        _watches.push_back(connect(node, &QQuick3DNode::visibleChanged, this, changed));
        _watches.push_back(connect(node, &QQuick3DNode::parentChanged, this, changed));
    }
    if (const QQuickItem* item = object.Item())
        _watches.push_back(connect(item, &QQuickItem::visibleChanged, this, changed));
}

void Component::Refresh()
{
    if (_tornDown || !_object)
        return;
    const bool active = _object.IsActiveInHierarchy();
    // Only an inactive object ends the routines; disabling the component alone leaves them
    // running.
    if (!active)
        StopAllRoutines();
    const bool live = active && _enabled && _created;
    // _live is updated before the call, so a Refresh from inside OnEnable or OnDisable sees the
    // new state and does not repeat it.
    if (std::exchange(_live, live) != live)
        Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::TearDown()
{
    if (std::exchange(_tornDown, true))
        return;
    StopAllRoutines();
    // Callbacks come in pairs: OnDisable only if the component was live, OnDestroy only if it had
    // been created.
    if (std::exchange(_live, false))
        Guarded([this] { OnDisable(); });
    if (_created)
        Guarded([this] { OnDestroy(); });
    Lifecycle::Remove(this);
}
