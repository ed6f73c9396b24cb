/*
 * Loads the school room when the sign alone was pressed, MayLeaveGames agrees and the user is no
 * guest.
 */
#include "app/props/SchoolSign.h"

#include "app/camera/SceneCamera.h"
#include "app/roles/ISchoolRoom.h"
#include "app/session/Session.h"
#include "engine/scene/Scenes.h"

bool SchoolSign::MayLeaveGames()
{
    const SceneCamera* camera = SceneCamera::Instance;
    if (Scenes::IsLoaded("AR") && !(camera && camera->CurrentCameraPlace == SceneCameraPlace::PreGame))
        return false;
    return Session::I() && !Session::I()->IsBusyPlaying && ISchoolRoom::mode == Mode::Default;
}

void SchoolSign::Clicked(const PressedObjects& components)
{
    // MayLeaveGames has to stand before IsGuest, since it also establishes that the session
    // exists.
    if (components.size() == 1 && IsMeant(components) && MayLeaveGames() && !Session::I()->IsGuest())
        Session::I()->LoadSchool(Mode::Default);
}
