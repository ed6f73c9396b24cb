/*
 * Generates the members through which QML scene files and C++ classes exchange data. Plain values
 * and references are bound directly to the member, a SceneObject passes through accessors that
 * convert it from and to QObject*, and the list macros expose the class's own vector through
 * SceneProperties::List. These properties have no change signal, so a QML binding does not follow
 * a later change made in C++. VIEW_STATE works the other way: QML can only read, and the setter
 * emits viewChanged when the value differs. As that signal is shared, one change makes QML re-read
 * the class's other bound view states too.
 */
#pragma once

#include "engine/core/SceneObject.h"

#include <QQmlComponent>
#include <QQmlListProperty>

// Members that a scene file fills. Each macro declares the QML property and the public member of the same name, and
// leaves the class in its public section. A referenced class must be complete in the header, or named by Q_MOC_INCLUDE.

/// A component or widget, held weakly: `SCENE_REF(Label, title)`, and in QML `title: heading`.
#define SCENE_REF(Type, name)                                                                                          \
    Q_PROPERTY(Type* name MEMBER name)                                                                                 \
public:                                                                                                                \
    QPointer<Type> name;

/// Components or widgets, as a `std::vector<QPointer<Type>>`: in QML `rows: [first, second]`.
#define SCENE_LIST(Type, name)                                                                                         \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##ForQml)                                                          \
public:                                                                                                                \
    QQmlListProperty<Type> name##ForQml()                                                                              \
    {                                                                                                                  \
        return SceneProperties::List<Type>(this, name);                                                                \
    }                                                                                                                  \
    std::vector<QPointer<Type>> name;

/// Any Item or Node, as a SceneObject.
#define SCENE_OBJECT(name)                                                                                             \
    Q_PROPERTY(QObject* name READ name##ForQml WRITE name##FromQml)                                                    \
public:                                                                                                                \
    QObject* name##ForQml() const                                                                                      \
    {                                                                                                                  \
        return name.Get();                                                                                             \
    }                                                                                                                  \
    void name##FromQml(QObject* object)                                                                                \
    {                                                                                                                  \
        name = object;                                                                                                 \
    }                                                                                                                  \
    SceneObject name;

/// Items or Nodes, as a `std::vector<SceneObject>`.
#define SCENE_OBJECTS(name)                                                                                            \
    Q_PROPERTY(QQmlListProperty<QObject> name READ name##ForQml)                                                       \
public:                                                                                                                \
    QQmlListProperty<QObject> name##ForQml()                                                                           \
    {                                                                                                                  \
        return SceneProperties::List<QObject>(this, name);                                                             \
    }                                                                                                                  \
    std::vector<SceneObject> name;

/// A tuning value: `SCENE_VALUE(float, speed, 1.5f)`.
#define SCENE_VALUE(Type, name, initial)                                                                               \
    Q_PROPERTY(Type name MEMBER name)                                                                                  \
public:                                                                                                                \
    Type name = initial;

/// A blueprint for SceneObject::Instantiate: in QML `row: Component { ScoreRow {} }`, or just `row: ScoreRow {}`.
#define SCENE_TEMPLATE(name) SCENE_REF(QQmlComponent, name)

/// The field `_name` and its reader `Name()`, which the state macros below share.
#define STATE_FIELD(Type, name, Name, initial)                                                                         \
private:                                                                                                               \
    Type _##name = initial;                                                                                            \
                                                                                                                       \
public:                                                                                                                \
    const Type& Name() const                                                                                           \
    {                                                                                                                  \
        return _##name;                                                                                                \
    }

/// State that C++ decides and QML draws. `VIEW_STATE(int, score, Score, 0)` gives the read-only property `score`,
/// `Score()` and `SetScore()`. The class declares the signal `void viewChanged()` once.
#define VIEW_STATE(Type, name, Name, initial)                                                                          \
    Q_PROPERTY(Type name READ Name NOTIFY viewChanged)                                                                 \
    STATE_FIELD(Type, name, Name, initial)                                                                             \
    void Set##Name(const Type& value)                                                                                  \
    {                                                                                                                  \
        if (!(_##name == value)) {                                                                                     \
            _##name = value;                                                                                           \
            Q_EMIT viewChanged();                                                                                      \
        }                                                                                                              \
    }

namespace SceneProperties {

// Wraps a vector for QML without copying it: the property keeps a pointer to `elements`, so the
// vector must live as long as the holder, as a member of it does. Elements are weak, either
// QPointer or SceneObject, so the list never owns what it names. When the second of three objects
// is deleted, the count stays 3 and the entry at index 1 reads as null, so code that walks the
// vector must expect null entries.
template <class T, class Element>
QQmlListProperty<T> List(QObject* holder, std::vector<Element>& elements)
{
    using Property = QQmlListProperty<T>;
    // QQmlListProperty stores plain function pointers, and only lambdas without captures convert
    // to those. The vector therefore travels in the property's data pointer, and this helper is
    // static so that the callbacks below can use it without capturing it.
    static constexpr auto of = [](Property * list) -> auto&
    {
        // The data pointer is untyped, so this cast must name exactly the vector type passed to
        // the constructor below. Both take Element from the same instantiation, which keeps them
        // in step.
        return *static_cast<std::vector<Element>*>(list->data);
    };
    // The index is not checked here; it must lie from 0 up to but not including the count that the
    // size callback reports.
    const auto at = [](Property* list, qsizetype index) -> T* {
        // The choice has to be made at compile time, since neither branch compiles for the other
        // kind: a SceneObject does not convert to a pointer, and a QPointer has no Get(). As Get()
        // returns a QObject*, a list of SceneObject elements needs QObject as T, which is what
        // SCENE_OBJECTS passes.
        if constexpr (std::is_same_v<Element, SceneObject>)
            return of(list)[index].Get();
        else
            return of(list)[index];
    };
    // The callbacks go in the fixed order append, count, at, clear. Appending builds the element
    // from the raw pointer, so a component put into a SCENE_OBJECTS list is stored as the object
    // that carries it, and reading the entry back gives that object. Clearing empties the vector
    // but deletes none of the objects. None of these callbacks emits a signal, so the holder is
    // not told when its list changes.
    return Property(
        holder, &elements, [](Property* list, T* object) { of(list).emplace_back(object); },
        [](Property* list) { return qsizetype(of(list).size()); }, at, [](Property* list) { of(list).clear(); });
}

} // namespace SceneProperties
