#pragma once

#include "app/camera/SceneCamera.h"
#include "tests/support/GameJourney.h"

/// A journey into the AR scene, as the pupil who owns the fox and the owl, collects the turtle, and lacks the whale.
class ArVisit : public GameJourney
{
protected:
    /// The AR button belongs to the games' menus.
    void OpenMenuAs(const Demo::Person& person)
    {
        EnterAs(person);
        OpenGame(GameType::PlusMinus);
        ASSERT_TRUE(IsShown("KelintaPanel"));
    }

    void EnterCardCorner()
    {
        OpenMenuAs(Demo::Advanced);
        Click("ArButton");
        Click("ar_understood");
        ASSERT_TRUE(RunUntil([] { return Find("JigsawBoard").ChildCount() == 6; }));
    }

    void SwitchCameraOn()
    {
        Click("EnableCamera");
        Click("ar_understood");
    }
};
