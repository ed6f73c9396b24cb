/*
 * Turns the pointer's position and button state into collider signals. Each step first settles
 * which collider is hovered, then handles press, drag or release. Drags and the release go to the
 * collider that took the press, even if the pointer has left it since.
 */
#include "engine/world/view/PointerTracker.h"

#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Physics.h"
#include "engine/world/Space.h"

namespace {

Collider* UnderPointer(const Camera& camera)
{
    // A lifted finger, unlike a mouse, is nowhere.
    if (!camera || (Input::IsTouch() && !Input::PointerHeld() && !Input::PointerUp()))
        return nullptr;
    // Hits under another root are skipped, so a view does not pick colliders from a different
    // world.
    const SceneObject world = Space::RootOf(camera.Object());
    for (const RaycastHit& hit : Physics::RaycastAll(camera.ScreenPointToRay(Input::PointerPosition())))
        if (hit.object.IsWithin(world))
            return hit.collider;
    return nullptr;
}

void Notify(Collider* collider, void (Collider::*signal)())
{
    if (collider)
        (collider->*signal)();
}

} // namespace

void PointerTracker::Step(const Camera& camera)
{
    // The new collider is stored before either signal goes out. A collider deleted since the last
    // frame reads as null, which Notify skips.
    if (const QPointer<Collider> left = std::exchange(_hovered, UnderPointer(camera)); left != _hovered) {
        Notify(left, &Collider::pointerExited);
        Notify(_hovered, &Collider::pointerEntered);
    }
    Notify(_hovered, &Collider::pointerOver);

    if (Input::PointerDown()) {
        _pressed = _hovered;
        Notify(_pressed, &Collider::pointerPressed);
    } else if (Input::PointerHeld()) {
        Notify(_pressed, &Collider::pointerDragged);
    } else {
        // This branch runs on every frame without a press, but _pressed is null after the first,
        // so nothing is raised twice. A click needs the release to happen over the pressed
        // collider, and comes before the release signal.
        const QPointer<Collider> released = std::exchange(_pressed, nullptr);
        if (released == _hovered)
            Notify(released, &Collider::pointerClicked);
        Notify(released, &Collider::pointerReleased);
    }
}
