#pragma once

#include "engine/core/SceneObject.h"

#include <QColor>

namespace Components::ComponentUtils {

/// `mixValue` is held within 0 and 1, here and in MoveTowards.
QColor MixColorsByValue(const QColor& startColor, const QColor& endColor, float mixValue);
/// One step of a gradual approach, which covers `share` of the way that is left.
float MoveTowards(float from, float to, float share);

/// Each object's first T, descendants before their parent.
template <class T>
void CollectInstancesInChildren(const SceneObject& transform, std::vector<T*>& toCollection)
{
    for (const SceneObject& child : transform.Children())
        CollectInstancesInChildren(child, toCollection);
    if (T* instance = transform.GetComponent<T>())
        toCollection.push_back(instance);
}

template <class T>
std::vector<T*> FindObjectsWithComponentsOfType(bool onlyActiveInHierarchy)
{
    std::vector<T*> found;
    CollectInstancesInChildren(SceneObject::Root(), found);
    std::erase_if(found, [=](T* one) { return onlyActiveInHierarchy && !SceneObject(one).IsActiveInHierarchy(); });
    return found;
}

/// Puts a copy of content/PorvelPrefabs/<name>.qml into the current scene. Throws when there is no such template.
SceneObject InstantiateTemplate(const QString& templateName);
/// The name of the folder that holds the content.
QString GetProjectName();

} // namespace Components::ComponentUtils

namespace Components::Localization {

/// The kit's hook for translation.
inline QString Localize(const QString& stringToLocalize)
{
    return stringToLocalize;
}

} // namespace Components::Localization

namespace ComponentUtils = Components::ComponentUtils;
