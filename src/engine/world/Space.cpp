/*
 * Converts points with a node's scene transform, which is worked out afresh on each call, and
 * finds the viewport above an object.
 */
#include "engine/world/Space.h"

#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

QMatrix4x4 Space::LocalToWorld(const SceneObject& node)
{
    const auto* spatial = qobject_cast<QQuick3DNode*>(node.Get());
    return spatial ? spatial->sceneTransform() : QMatrix4x4();
}

QVector3D Space::ToWorld(const SceneObject& node, QVector3D localPoint)
{
    return LocalToWorld(node).map(localPoint);
}

QVector3D Space::ToLocal(const SceneObject& node, QVector3D worldPoint)
{
    // A node scaled to zero has no inverse; Qt then gives the identity, and the point comes back
    // unchanged.
    return LocalToWorld(node).inverted().map(worldPoint);
}

void Space::Reparent(const SceneObject& node, const SceneObject& parent)
{
    // Both must be read before the parent changes. The scale is not put back here.
    const QVector3D position = node.Position();
    const QQuaternion rotation = node.Rotation();
    node.SetParent(parent);
    node.SetPosition(position);
    node.SetRotation(rotation);
}

SceneObject Space::RootOf(const SceneObject& object)
{
    SceneObject root = object;
    // The search begins with the object itself, so a viewport is its own root. Without one above,
    // the result is absent.
    while (root && !qobject_cast<QQuick3DViewport*>(root.Get()))
        root = root.Parent();
    return root;
}
