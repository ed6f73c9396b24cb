/*
 * Carries the camera in a straight line from its start pose to the target, and turns it once it is
 * within `TurningDistance`. Nothing moves until `Init(false)` has set `moveCameraToTarget`. When
 * the turn is complete the hands are enabled, and `waitAnimation` falls once the left carrier
 * rests at its local origin.
 */
#include "abacus/hands/CameraMover.h"

#include <QtMath>

#include "engine/core/Time.h"

namespace AR::Utils {

namespace {

constexpr float MetresPerSecond = 1;
constexpr float TurningDistance = 2.5f;

} // namespace

void CameraMover::Init(bool isAr)
{
    if (!moveCameraToTarget && !isAr)
        moveCameraToTarget = waitAnimation = true;
}

void CameraMover::OnStart()
{
    Object().SetPosition(startCamera.Position());
    Object().SetRotation(startCamera.Rotation());
}

void CameraMover::OnFrame()
{
    if (!moveCameraToTarget)
        return;
    const QVector3D way = targetCamera.Position() - Object().Position();
    const float stride = std::min(way.length(), MetresPerSecond * Time::Delta());
    Object().SetPosition(Object().Position() + way.normalized() * stride);

    if (animState == AnimState::Turning && way.length() - stride <= TurningDistance)
        Turn();
    // `isNull` asks for exactly zero, which works because `Hand::OnFrame` puts the carrier right
    // on its target in the last stride.
    if (animState == AnimState::Arrived && abacusAnimator->hands->leftHand->Carrier().LocalPosition().isNull())
        waitAnimation = false;
}

void CameraMover::Turn()
{
    rotationSpeed += Time::Delta();
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // lift the product just above 1, where `acos` would give NaN.
    const float alignment = std::abs(QQuaternion::dotProduct(Object().Rotation(), targetCamera.Rotation()));
    const float degreesLeft = 2 * qRadiansToDegrees(std::acos(std::min(alignment, 1.0f)));
    if (degreesLeft > rotationSpeed) {
        Object().SetRotation(
            QQuaternion::slerp(Object().Rotation(), targetCamera.Rotation(), rotationSpeed / degreesLeft));
        return;
    }
    Object().SetRotation(targetCamera.Rotation());
    animState = AnimState::Arrived;
    abacusAnimator->SetHandsActive(true);
    abacusAnimator->hands->Activate();
}

} // namespace AR::Utils
