#pragma once

#include "engine/core/SceneObject.h"

namespace EngineEx {

/// Hidden objects are searched too.
template <class T>
T* FindObjectOfTypeInAnyScene()
{
    return SceneObject::Root().GetComponentInChildren<T>();
}

template <class T>
T* GetComponentOrDefault(const SceneObject& sibling)
{
    return sibling.GetComponent<T>();
}

} // namespace EngineEx
