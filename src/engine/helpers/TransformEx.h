#pragma once

#include "engine/core/SceneObject.h"

class Camera;

/// Helpers for containers and their children.
namespace TransformEx {

void DestroyChildAt(const SceneObject& parent, int index);
void SetActive(const std::vector<SceneObject>& objects, bool flag);
/// Detaches the children at once. Those whose names start with `excludePattern` stay.
void DestroyAllChildren(const SceneObject& parent, const QString& excludePattern = {});
/// Destroys the oldest children, so that the last `count` remain.
void ClampChildCount(const SceneObject& parent, int count);
/// From the object to its parent, in the world.
QVector3D GetOffset(const SceneObject& object);
/// Where the camera's ray through a point of the stage meets the upright plane at depth `z`.
QVector3D GetWorldPositionOnPlane(const Camera& camera, QPointF screenPosition, float z);
/// The names from the scene's root down to the object, joined by "/". Unnamed layout items are left out.
QString GetPath(const SceneObject& object);

} // namespace TransformEx
