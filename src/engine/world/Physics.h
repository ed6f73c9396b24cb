#pragma once

#include <QStringList>

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/world/Ray.h"

class Collider;

/// The names of the layers that a ray may hit.
using LayerMask = QStringList;

struct RaycastHit
{
    Collider* collider = nullptr;
    SceneObject object;
    QVector3D point;
    float distance = 0;
};

/// Rays against the enabled colliders. Without a mask they hit every layer.
namespace Physics {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited,
                                  const std::optional<LayerMask>& layers = {});
/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited,
                                   const std::optional<LayerMask>& layers = {});

} // namespace Physics
