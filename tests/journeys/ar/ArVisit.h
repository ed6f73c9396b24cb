#pragma once

#include "app/camera/SceneCamera.h"
#include "tests/support/StudentJourney.h"

/// A journey into the AR scene, as the pupil who owns the fox and the owl, collects the turtle, and lacks the whale.
class ArVisit : public StudentJourney
{
protected:
    void EnterCardCorner()
    {
        EnterAs(Demo::Advanced);
        Click("ArButton");
        Click("ar_understood");
        ASSERT_TRUE(RunUntil([] { return Find("JigsawBoard").ChildCount() == 6; }));
    }

    void SwitchCameraOn()
    {
        Click("EnableCamera");
        Click("ar_understood");
    }

    void Arrive()
    {
        ASSERT_TRUE(RunUntil([] { return !SceneCamera::Instance->IsMoving(); }));
    }
};
