#pragma once

#include "app/camera/CameraPlaces.h"
#include "engine/core/Component.h"
#include "engine/world/Camera.h"

enum class SceneCameraPlace {
    PreGame = 0,
    GameActionOverallView = 1,
    Settings = 2,
    GameActionCloseView = 3,
    GameSelection = 4,
    GameActionMultiply = 5,
    GameActionGuessNumber = 6,
    Puzzle = 7,
    ExampleCameraPlace = 8,
};

enum class CameraSpeed { Slow = 0, Normal = 1, Fast = 2 };

/// Flies the camera that carries it between the scene's named places.
class SceneCamera : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// In the order of `SceneCameraPlace`. A place beyond the end is shown as PreGame.
    SCENE_LIST(CameraPlaces, cameraPlaces)

public:
    /// The enabled scene camera, if there is one.
    static inline QPointer<SceneCamera> Instance;
    static inline Camera MainCamera;

    /// SetCameraPlace on the enabled camera; nothing in a scene without one.
    static void FlyTo(SceneCameraPlace place, const Action& arrived = {}, CameraSpeed speed = CameraSpeed::Normal);

    // These close a share of the remaining distance in every frame.
    void SetCameraPlace(SceneCameraPlace place, const Action& arrived = {}, CameraSpeed speed = CameraSpeed::Normal);
    void SetCameraPlace(const SceneObject& target, const Action& arrived = {});
    void SetCameraSpeed(CameraSpeed speed);

    // These take a fixed time, and first complete every running tween. They leave `CurrentCameraPlace` alone.
    void SetSmoothCameraPlace(SceneCameraPlace place, const Action& arrived = {}, bool moveFirst = false);
    void SetSmoothCameraPlace(const SceneObject& target, const Action& arrived = {}, bool moveFirst = false);

    void SetCameraPlaceForce(SceneCameraPlace place);
    /// A target that is a `Framing` gives the pose of this screen's format.
    void SetCameraForce(const SceneObject& target);

    void ClearCallbackAction() { callback = {}; }
    bool IsMoving() const { return moving || smoothMoving; }

    SceneCameraPlace CurrentCameraPlace = SceneCameraPlace::PreGame;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    SceneObject PoseOf(SceneCameraPlace place) const;
    void Put(const QVector3D& position, const QQuaternion& rotation) const;

    float placingSpeed = 1;
    float rotationSpeed = 1;
    bool moving = false;
    bool smoothMoving = false;
    Action callback;
    QVector3D cameraPosition;
    QQuaternion cameraRotation;
    ScreenFormat ratio = ScreenFormat::Default;
};
