/*
 * Gives room tests their start: Enter launches the student edition in the given window and signs
 * in a guest, and LookFrom puts the camera at a place.
 */
#pragma once

#include "app/camera/SceneCamera.h"
#include "app/session/Session.h"
#include "engine/scene/Scenes.h"
#include "exercises/shelf/GameSelection.h"
#include "tests/support/GameJourney.h"

/// A guest in the grandpa's study.
class RoomVisit : public GameJourney
{
protected:
    void Enter(QSize windowSize = {1280, 720})
    {
        Launch(Editions::Student(), windowSize);
        EnterAsGuest();
    }

    static void LookFrom(SceneCameraPlace place) { SceneCamera::Instance->SetCameraPlaceForce(place); }
};
