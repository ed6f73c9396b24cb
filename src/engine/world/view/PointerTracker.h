#pragma once

#include <QPointer>

class Camera;
class Collider;

/// Follows the primary pointer over the colliders of one view and raises their signals.
class PointerTracker
{
public:
    /// Once a frame. With an absent camera the pointer is over nothing.
    void Step(const Camera& camera);

private:
    QPointer<Collider> _hovered;
    QPointer<Collider> _pressed;
};
