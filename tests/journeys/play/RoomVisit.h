#pragma once

#include "app/camera/SceneCamera.h"
#include "app/session/Session.h"
#include "engine/scene/Scenes.h"
#include "exercises/shelf/GameSelection.h"
#include "tests/support/Journey.h"

/// A guest in the grandpa's study.
class RoomVisit : public Journey
{
protected:
    void Enter(QSize windowSize = {1280, 720})
    {
        Start(Editions::Student(), windowSize);
        ASSERT_TRUE(RunUntil([] { return Session::I()->bundlesLoaded && !Scenes::IsLoading(); }));
        Session::I()->InitLoadingGamingScene(std::nullopt);
        ASSERT_TRUE(WaitFor("DedKelinta"));
        Run(1);
        AwaitCamera();
    }

    void AwaitCamera()
    {
        ASSERT_TRUE(RunUntil([] { return !SceneCamera::Instance->IsMoving(); }));
    }

    static void LookFrom(SceneCameraPlace place) { SceneCamera::Instance->SetCameraPlaceForce(place); }
};
