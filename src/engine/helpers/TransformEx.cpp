#include "engine/helpers/TransformEx.h"

#include "engine/world/Camera.h"

#include <QStringList>
#include <QVariant>

namespace TransformEx {

void DestroyChildAt(const SceneObject& parent, int index)
{
    parent.Child(index).Destroy();
}

void SetActive(const std::vector<SceneObject>& objects, bool flag)
{
    for (const SceneObject& object : objects)
        object.SetActive(flag);
}

void DestroyAllChildren(const SceneObject& parent, const QString& excludePattern)
{
    const std::vector<SceneObject> children = parent.Children();
    std::for_each(children.rbegin(), children.rend(), [&](const SceneObject& child) {
        if (excludePattern.isEmpty() || !child.Name().startsWith(excludePattern)) {
            child.SetParent({});
            child.Destroy();
        }
    });
}

void ClampChildCount(const SceneObject& parent, int count)
{
    const std::vector<SceneObject> children = parent.Children();
    for (int i = 0; i < std::ssize(children) - std::max(count, 0); ++i)
        children[i].Destroy();
}

QVector3D GetOffset(const SceneObject& object)
{
    return object.Parent().Position() - object.Position();
}

QVector3D GetWorldPositionOnPlane(const Camera& camera, QPointF screenPosition, float z)
{
    const Ray ray = camera.ScreenPointToRay(screenPosition);
    const bool isParallel = qFuzzyIsNull(ray.direction.z());
    return ray.origin + ray.direction * (isParallel ? 0 : (z - ray.origin.z()) / ray.direction.z());
}

QString GetPath(const SceneObject& object)
{
    QStringList names;
    for (SceneObject step = object; step && step.Parent() != SceneObject::Root(); step = step.Parent())
        names.prepend(step.Name());
    names.removeAll(QString());
    return names.join('/');
}

} // namespace TransformEx
