#pragma once

#include "engine/core/Component.h"

/// Delayed actions, in scaled time. An action on the persistent host belongs to its own owner.
namespace ComponentEx {

inline RoutineHandle Invoke(Component* host, std::function<void()> action, float time)
{
    return host ? host->Invoke(std::move(action), time) : RoutineHandle();
}

inline RoutineHandle InvokeSeconds(const Action& action, float time)
{
    return action ? Component::PersistentHost()->Invoke(action, time) : RoutineHandle();
}

inline RoutineHandle InvokeMilliseconds(const Action& action, float time)
{
    return InvokeSeconds(action, time / 1000);
}

template <class T>
T* GetOrAddComponent(const SceneObject& object)
{
    T* component = object.GetComponent<T>();
    return component ? component : object.AddComponent<T>();
}

} // namespace ComponentEx
