/*
 * Moves the camera to a pose by one of three ways: a chase in OnFrame that closes part of the gap
 * each frame, a tween of fixed length, or a jump. Named places are first turned into a node by
 * PoseOf, which depends on the screen format found in OnEnable. The chase is driven by `moving`
 * and its target fields, so the other two ways clear that flag to keep OnFrame from pulling the
 * camera elsewhere.
 */
#include "app/camera/SceneCamera.h"

#include "engine/core/Time.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Tween.h"

namespace {

constexpr std::array Speeds{0.5f, 2.5f, 3.0f};
// Width over height: 4:3 is 1.33 and counts as square, while 16:10 is 1.6 and does not.
constexpr float SquareBelow = 1.4f;
constexpr float ArrivalDistance = 0.01f;
// A dot product this high means the two rotations are within about 0.16 degrees.
constexpr float SameRotation = 0.999999f;

/// One stretch of a smooth move, in seconds.
struct Stretch
{
    float start;
    float length;

    float ProgressAt(float time) const
    {
        // Fast at first, then slowing: halfway through, `left` is 0.5 and the progress 0.75. Times
        // outside the stretch are clamped to 0 or 1.
        const float left = 1 - std::clamp((time - start) / length, 0.0f, 1.0f);
        return 1 - left * left;
    }
};

} // namespace

void SceneCamera::FlyTo(SceneCameraPlace place, const Action& arrived, CameraSpeed speed)
{
    if (Instance)
        Instance->SetCameraPlace(place, arrived, speed);
}

void SceneCamera::SetCameraPlace(SceneCameraPlace place, const Action& arrived, CameraSpeed speed)
{
    callback = arrived;
    const SceneObject pose = PoseOf(place);
    if (!pose)
        return;
    SetCameraPlace(pose, arrived);
    CurrentCameraPlace = place;
    SetCameraSpeed(speed);
}

// Keeps the speed that was set last, which is 1 until a named place or SetCameraSpeed changes it.
void SceneCamera::SetCameraPlace(const SceneObject& target, const Action& arrived)
{
    callback = arrived;
    cameraPosition = target.Position();
    cameraRotation = target.Rotation();
    moving = true;
}

void SceneCamera::SetCameraSpeed(CameraSpeed speed)
{
    // A value outside the table leaves the speeds as they were.
    if (size_t(speed) < Speeds.size())
        placingSpeed = rotationSpeed = Speeds[size_t(speed)];
}

void SceneCamera::SetSmoothCameraPlace(SceneCameraPlace place, const Action& arrived, bool moveFirst)
{
    callback = arrived;
    if (const SceneObject pose = PoseOf(place))
        SetSmoothCameraPlace(pose, arrived, moveFirst);
}

void SceneCamera::SetSmoothCameraPlace(const SceneObject& target, const Action& arrived, bool moveFirst)
{
    // An earlier flight completed here may run its own `finish`, which clears `smoothMoving`, so
    // the flag is set only afterwards.
    Tween::CompleteAll();
    moving = false;
    smoothMoving = true;

    const Stretch move{0, 1};
    const Stretch turn = moveFirst ? Stretch{0.3f, 1} : Stretch{0, 0.5f};
    // With `moveFirst` the turn runs from 0.3 to 1.3 seconds and sets the length. At progress 0.5
    // the time is 0.65, the move is at 0.88 and the turn at 0.58.
    const float length = std::max(move.length, turn.start + turn.length);
    // Both poses are captured by value, so a target that moves during the flight is not followed.
    const auto fly = [=, this, from = Object().Position(), facing = Object().Rotation(), to = target.Position(),
                      toFace = target.Rotation()](float progress) {
        const float time = progress * length;
        Put(Tween::Mix(from, to, move.ProgressAt(time)), Tween::Mix(facing, toFace, turn.ProgressAt(time)));
    };
    // Calls its own copy of the action, so ClearCallbackAction does not silence a smooth flight.
    const auto finish = [this, arrived] {
        smoothMoving = false;
        arrived();
    };
    Tween::To(this, length, fly).Ease(QEasingCurve::InSine).OnComplete({this, finish});
}

void SceneCamera::SetCameraPlaceForce(SceneCameraPlace place)
{
    SetCameraPlace(place);
    Put(cameraPosition, cameraRotation);
    // Ends the chase that SetCameraPlace has just begun, since the camera is already there.
    moving = false;
}

void SceneCamera::SetCameraForce(const SceneObject& target)
{
    const auto* framing = qobject_cast<const CameraPlaces*>(target.Get());
    const SceneObject pose = framing ? framing->GetByRatio(ratio) : target;
    Put(pose.Position(), pose.Rotation());
    moving = false;
}

void SceneCamera::OnEnable()
{
    Instance = this;
    MainCamera = Camera(Object());
    const QSizeF screen = Stage::Get().size();
    // Measured only here, so a later resize has no effect until the camera is enabled again.
    ratio = float(screen.width() / screen.height()) < SquareBelow ? ScreenFormat::Square : ScreenFormat::Default;
}

void SceneCamera::OnFrame()
{
    if (!moving)
        return;
    // At speed 2.5 a frame of 0.02 seconds closes 5% of the gap. The cap keeps a long frame from
    // overshooting.
    const auto share = [](float speed) { return std::min(speed * Time::Delta(), 1.0f); };
    const QVector3D position = Tween::Mix(Object().Position(), cameraPosition, share(placingSpeed));
    const QQuaternion rotation = Tween::Mix(Object().Rotation(), cameraRotation, share(rotationSpeed)).normalized();
    Put(position, rotation);

    if (position.distanceToPoint(cameraPosition) < ArrivalDistance &&
        std::abs(QQuaternion::dotProduct(rotation, cameraRotation.normalized())) > SameRotation) {
        moving = false; // First, since the callback may start the next move.
        callback();
    }
}

void SceneCamera::OnDisable()
{
    // Another camera may have become `Instance` since, and it must not be unregistered by this
    // one.
    if (Instance != this)
        return;
    Instance = nullptr;
    MainCamera = {};
}

SceneObject SceneCamera::PoseOf(SceneCameraPlace place) const
{
    if (cameraPlaces.empty())
        return {};
    return cameraPlaces[size_t(place) < cameraPlaces.size() ? size_t(place) : 0]->GetByRatio(ratio);
}

void SceneCamera::Put(const QVector3D& position, const QQuaternion& rotation) const
{
    Object().SetPosition(position);
    Object().SetRotation(rotation);
}
