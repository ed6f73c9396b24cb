#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"

/// Lets the lifecycle tell a manager that it has started.
class SingletonBase
{
protected:
    virtual ~SingletonBase() = default;

private:
    friend class Lifecycle;
    virtual void BecomeInstance() = 0;
};

/// Static access to the one component that is a T.
///
/// A manager derives from it (`class Session : public Component, public Singleton<Session>`); of several, the last to
/// start is the instance. A role interface needs no base: `Singleton<IOfflinePanel>::I()` finds whoever implements it.
template <class T>
class Singleton : public SingletonBase
{
public:
    /// Null when no loaded scene has one. An active one is preferred, but a hidden one is found too.
    static T* I()
    {
        if (NoInstance() && std::exchange(_searchedAt, Lifecycle::Generation()) != Lifecycle::Generation())
            SetInstance(dynamic_cast<T*>(Lifecycle::Find([](Component* any) { return dynamic_cast<T*>(any); })));
        return NoInstance() ? nullptr : _instance;
    }

    /// As I(), but makes one in the current scene when there is none.
    static T* AutoInstance()
    {
        if (!I())
            SetInstance(SceneObject::Create(T::staticMetaObject.className()).template AddComponent<T>());
        return _instance;
    }

    static bool CheckInstanceStatic(bool findInstance) { return findInstance ? I() != nullptr : !NoInstance(); }
    static bool CheckInstance(bool findInstance = true) { return CheckInstanceStatic(findInstance); }
    static bool NoInstance() { return !_owner.IsAlive(); }

    /// An instance that is no QObject stays until it is replaced, by null if need be.
    static void SetInstance(T* instance)
    {
        _instance = instance;
        const auto* object = dynamic_cast<QObject*>(instance);
        _owner = instance && !object ? Owner::Process() : Owner(object);
        if (instance)
            _searchedAt = 0;
    }

private:
    void BecomeInstance() override { SetInstance(dynamic_cast<T*>(this)); }

    static inline T* _instance = nullptr;
    static inline Owner _owner;
    static inline unsigned _searchedAt = 0;
};
