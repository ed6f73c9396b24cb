#pragma once

#include <QMatrix4x4>

#include "engine/core/SceneObject.h"

/// Going between the world and the space of a node.
namespace Space {

/// The identity for anything but a node.
QMatrix4x4 LocalToWorld(const SceneObject& node);
QVector3D ToWorld(const SceneObject& node, QVector3D localPoint);
QVector3D ToLocal(const SceneObject& node, QVector3D worldPoint);
/// Moves a node under another parent without changing where it is in the world.
void Reparent(const SceneObject& node, const SceneObject& parent);
/// The top of the 3D scene that `object` lies in: the parent for what belongs to no other node.
SceneObject RootOf(const SceneObject& object);

} // namespace Space
