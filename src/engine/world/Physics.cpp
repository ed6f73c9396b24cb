/*
 * Tests a ray against every enabled collider in the wanted layers and sorts the hits by distance;
 * the single cast takes the first of them.
 */
#include "engine/world/Physics.h"

#include "engine/world/Collider.h"

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, const std::optional<LayerMask>& layers)
{
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, const std::optional<LayerMask>& layers)
{
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::Enabled()) {
        // A mask that is given but empty lets nothing through, unlike no mask at all.
        if (layers && !layers->contains(collider->layer))
            continue;
        if (const auto distance = collider->Intersect(ray); distance && *distance <= maxDistance)
            hits.push_back({collider, collider->Object(), ray.GetPoint(*distance), *distance});
    }
    // Colliders at equal distance stay in the order in which they were enabled.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}
