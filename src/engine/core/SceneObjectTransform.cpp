/*
 * Gives nodes and items one set of transform calls. Local values map directly to the object's
 * properties, with an item reduced to a plane position, one angle and one scale. World positions
 * use Qt's own mappings, with the Stage as the reference for items, while world rotations are
 * composed up the parent chain.
 */
#include "engine/core/SceneObject.h"

#include "engine/scene/Stage.h"

#include <QtQuick3D/private/qquick3dnode_p.h>

QVector3D SceneObject::LocalPosition() const
{
    if (const auto* node = qobject_cast<QQuick3DNode*>(_object))
        return node->position();
    return Item() ? QVector3D(Item()->position()) : QVector3D();
}

void SceneObject::SetLocalPosition(const QVector3D& position) const
{
    if (auto* node = qobject_cast<QQuick3DNode*>(_object))
        node->setPosition(position);
    else if (QQuickItem* item = Item())
        item->setPosition(position.toPointF());
}

QVector3D SceneObject::Position() const
{
    if (const auto* node = qobject_cast<QQuick3DNode*>(_object))
        return node->scenePosition();
    const QQuickItem* parent = Parent().Item();
    return parent ? QVector3D(parent->mapToItem(&Stage::Get(), Item()->position())) : LocalPosition();
}

void SceneObject::SetPosition(const QVector3D& position) const
{
    const SceneObject parent = Parent();
    // A node directly under a view has the view, an item, as its parent, so it takes the last
    // branch and the position is stored as local.
    if (const auto* node = qobject_cast<QQuick3DNode*>(parent.Get()))
        SetLocalPosition(node->mapPositionFromScene(position));
    else if (Item() && parent)
        SetLocalPosition(QVector3D(parent.Item()->mapFromItem(&Stage::Get(), position.toPointF())));
    else
        SetLocalPosition(position);
}

QQuaternion SceneObject::LocalRotation() const
{
    if (const auto* node = qobject_cast<QQuick3DNode*>(_object))
        return node->rotation();
    return QQuaternion::fromEulerAngles(0, 0, Item() ? float(Item()->rotation()) : 0);
}

void SceneObject::SetLocalRotation(const QQuaternion& rotation) const
{
    if (auto* node = qobject_cast<QQuick3DNode*>(_object)) {
        // A node ignores a turn of under a tenth of a degree, on which a gradual approach would stall. So go round.
        const QQuaternion present = node->rotation();
        node->setRotation(rotation);
        // An unchanged value that still differs from the request means the node ignored it. A
        // request equal to the present rotation skips the detour.
        if (node->rotation() == present && (rotation - present).length() > 1e-6f) {
            node->setRotation(rotation * QQuaternion::fromEulerAngles(0, 0, 1));
            node->setRotation(rotation);
        }
    } else if (QQuickItem* item = Item()) {
        // Only the turn about z survives; any tilt about x or y is dropped.
        item->setRotation(rotation.toEulerAngles().z());
    }
}

QQuaternion SceneObject::Rotation() const
{
    // Recurses until the parent is absent, which yields the identity. A parent at 30 degrees about
    // z and a local 15 give 45.
    return _object ? Parent().Rotation() * LocalRotation() : QQuaternion();
}

void SceneObject::SetRotation(const QQuaternion& rotation) const
{
    // Undoes the parent's turn first: 45 under a parent at 30 leaves a local 15. The order of the
    // factors matters.
    SetLocalRotation(Parent().Rotation().inverted() * rotation);
}

QVector3D SceneObject::LocalScale() const
{
    if (const auto* node = qobject_cast<QQuick3DNode*>(_object))
        return node->scale();
    return QVector3D(1, 1, 1) * (Item() ? float(Item()->scale()) : 1);
}

void SceneObject::SetLocalScale(const QVector3D& scale) const
{
    // A node keeps all three factors; an item given (2, 3, 1) reads back as (2, 2, 2).
    if (auto* node = qobject_cast<QQuick3DNode*>(_object))
        node->setScale(scale);
    else if (QQuickItem* item = Item())
        item->setScale(scale.x());
}
