/*
 * Keeps a register of the enabled colliders, which ray casts walk through, and tests each ray
 * against a box in the node's own space. That way a turned or scaled node needs no special
 * treatment.
 */
#include "engine/world/Collider.h"

#include "engine/world/Renderer.h"
#include "engine/world/Space.h"

namespace {

std::vector<Collider*>& Register()
{
    static auto* const colliders = new std::vector<Collider*>; // Colliders may outlive static destruction.
    return *colliders;
}

} // namespace

Collider::~Collider()
{
    // Harmless when OnDisable has already removed it; no dangling pointer may stay in the
    // register.
    std::erase(Register(), this);
}

const std::vector<Collider*>& Collider::Enabled()
{
    // This is the live list: enabling, disabling or destroying a collider while walking through it
    // invalidates the iterators.
    return Register();
}

void Collider::OnCreate()
{
    if (!tag.isEmpty())
        Object().SetTag(tag);
}

void Collider::OnEnable()
{
    // The meshes may have changed while it was disabled, so they are measured again.
    _meshBox = {};
    Register().push_back(this);
}

void Collider::OnDisable()
{
    std::erase(Register(), this);
}

Bounds Collider::LocalBox() const
{
    if (!size.isNull())
        return {center - size / 2, center + size / 2};
    // An empty result is not kept, so meshes that appear later are still found. A box once found
    // stays until the next enabling.
    if (_meshBox.IsEmpty())
        _meshBox = Renderer(Object()).LocalBounds();
    return _meshBox;
}

QVector3D Collider::WorldCenter() const
{
    return Space::ToWorld(Object(), LocalBox().Center());
}

std::optional<float> Collider::Intersect(const Ray& ray) const
{
    bool invertible = false;
    const QMatrix4x4 toLocal = Space::LocalToWorld(Object()).inverted(&invertible);
    const Bounds box = LocalBox();
    if (!invertible || box.IsEmpty())
        return std::nullopt;

    // The direction is not normalised again, so distances stay those of the world.
    const QVector3D origin = toLocal.map(ray.origin);
    const QVector3D direction = toLocal.mapVector(ray.direction);
    float enter = -Bounds::Far;
    float leave = Bounds::Far;
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to these two faces: it misses if it starts outside them, otherwise
        // this axis sets no limit.
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis])
                return std::nullopt;
            continue;
        }
        const float first = (box.min[axis] - origin[axis]) / direction[axis];
        const float second = (box.max[axis] - origin[axis]) / direction[axis];
        // The box is entered once the ray is within all three pairs of faces, and left with the
        // first exit. For z from -1 to 1, an origin at 5 and direction -1, the distances are 6 and
        // 4, so it enters at 4 and leaves at 6.
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    // A negative entry means that the box lies behind the origin or around it.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}
