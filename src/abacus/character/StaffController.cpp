/*
 * Moves the staff into one of two grips. A grip call hangs the staff under the grip object and
 * raises a flag; OnFrame then draws its local position and rotation to zero, which is the grip
 * itself. Hiding only disables renderers, so the glide goes on unseen.
 */
#include "abacus/character/StaffController.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/world/Renderer.h"
#include "engine/world/Space.h"

namespace {

constexpr float TopRate = 15;
constexpr float MiddleRate = 10;
constexpr float SnapDistance = 0.1f;

} // namespace

void StaffController::SetVisibility(bool showStaff) const
{
    Renderer::InChildren(staffObject).SetEnabled(showStaff);
}

void StaffController::GripTop()
{
    top = true;
    Space::Reparent(staffObject, topGrip);
}

void StaffController::GripMiddle()
{
    middle = true;
    Space::Reparent(staffObject, middleGrip);
}

void StaffController::FireworksExplosion() const
{
    if (!fireworks)
        return;
    const SceneObject burst = SceneObject::Instantiate(fireworks, Space::RootOf(Object()));
    burst.SetPosition(staffTop.Position());
    burst.SetRotation(Object().Rotation());
}

void StaffController::OnFrame()
{
    if (!top && !middle)
        return;
    // In a frame of 0.02 s the top rate covers 0.3 of the remaining way and the middle rate 0.2.
    const float share = std::min(Time::Delta() * (top ? TopRate : MiddleRate), 1.0f);
    const QVector3D position = Tween::Mix(staffObject.LocalPosition(), QVector3D(), share);
    const bool arrived = position.length() < SnapDistance;
    staffObject.SetLocalPosition(arrived ? QVector3D() : position);
    staffObject.SetLocalRotation(Tween::Mix(staffObject.LocalRotation(), QQuaternion(), arrived ? 1 : share));
    // With both flags raised, top is cleared first and middle in a later frame.
    if (arrived)
        (top ? top : middle) = false;
}
