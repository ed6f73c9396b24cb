#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneProperties.h"
#include "engine/routines/Waits.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

/// A piece of behaviour, declared inside the Item or Node that carries it.
///
/// When a scene or blueprint is complete, all its components are created, hidden ones too; then those that are active
/// are enabled. Each is started once, before its first frame.
class Component : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

public:
    explicit Component(QObject* parent = nullptr);
    ~Component() override;

    /// Outlives scene loads, and runs the routines and delayed actions of plain classes.
    static Component* PersistentHost();

    /// The object that carries this component.
    const SceneObject& Object() const { return _object; }
    void SetActive(bool active) const { _object.SetActive(active); }
    bool IsActive() const { return _object.IsActive(); }

    /// A disabled component gets no frames, but its routines go on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }
    /// Removes only this component, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its object is deactivated,
    /// and does not start on an object that is not active.
    RoutineHandle StartRoutine(Routine routine);
    /// For a lambda that is a coroutine: keeps its captures for as long as it runs.
    template <std::invocable F>
    RoutineHandle StartRoutine(F lambda)
    {
        return StartRoutine(Keep(std::move(lambda)));
    }
    void StopAllRoutines();

    /// Runs `action` after `seconds` of scaled time, as a routine.
    RoutineHandle Invoke(std::function<void()> action, float seconds);
    RoutineHandle InvokeRepeating(std::function<void()> action, float firstAfter, float interval);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These reach every component that has been started, also a hidden one.
    virtual void OnFocus(bool /*focused*/) {}
    /// Paused means minimised or suspended, not merely unfocused.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    template <class F>
    static Routine Keep(F lambda)
    {
        co_await lambda();
    }

    void classBegin() final;
    void componentComplete() final;
    void AttachTo(QObject* carrier);
    void WatchHierarchy();
    void Refresh();
    void TearDown();

    SceneObject _object;
    std::vector<RoutineHandle> _routines;
    std::vector<QMetaObject::Connection> _watches;
    quint64 _serial = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _changed = false;
    bool _tornDown = false;
};
