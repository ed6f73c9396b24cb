#pragma once

#include "app/camera/SceneCamera.h"
#include "app/session/Session.h"
#include "engine/scene/Scenes.h"
#include "exercises/shelf/GameSelection.h"
#include "tests/support/StudentJourney.h"

/// A guest in the grandpa's study.
class RoomVisit : public StudentJourney
{
protected:
    void Enter(QSize windowSize = {1280, 720})
    {
        Launch(Editions::Student(), windowSize);
        EnterAsGuest();
    }

    void AwaitCamera()
    {
        ASSERT_TRUE(RunUntil([] { return !SceneCamera::Instance->IsMoving(); }));
    }

    static void LookFrom(SceneCameraPlace place) { SceneCamera::Instance->SetCameraPlaceForce(place); }
};
