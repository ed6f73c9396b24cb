/*
 * Flies the scene camera between poses declared in a small scene and checks where it ends, how
 * often it reports arrival and whether it counts as moving. The fixture opens a wide window, and a
 * derived one a squarer window, so the same framings give different poses. Ordinary moves, smooth
 * moves and immediate jumps are covered separately because they treat the current place and the
 * callback differently.
 */
#include "app/camera/SceneCamera.h"
#include "engine/tween/Tween.h"
#include "tests/support/InlineScene.h"

namespace {

using enum SceneCameraPlace;

class SceneCameraTest : public InlineScene
{
protected:
    explicit SceneCameraTest(QSize window = {1280, 720}) : InlineScene(window)
    {
        // The first framing has a pose for both screen shapes, the second only a wide one, and the
        // third entry has no pose at all. The tests rely on these gaps.
        Load(R"(import Vandelix.App
            WorldView {
                anchors.fill: parent
                camera: WorldCamera {
                    SceneCamera {
                        cameraPlaces: [
                            Framing { wide: Viewpoint { z: 5 } square: Viewpoint { z: 8 } },
                            Framing { wide: Viewpoint { x: 4; y: 3 } },
                            CameraPlaces {}
                        ]
                    }
                }
            })");
    }

    static SceneCamera& Rig() { return *SceneCamera::Instance; }
    static float DistanceTo(QVector3D point) { return Rig().Object().Position().distanceToPoint(point); }

    int arrivals = 0;
    const Action arrived{Owner::Process(), [this] { ++arrivals; }};
};

class SquareScreenTest : public SceneCameraTest
{
protected:
    SquareScreenTest() : SceneCameraTest({1024, 768}) {}
};

TEST_F(SceneCameraTest, ArrivesOnceLookingAtTheTarget)
{
    Rig().SetCameraPlace(GameActionOverallView, arrived);
    Frames::Step();
    // The camera starts at the origin, 5 away from (4, 3, 0). One frame closes 2.5/30 of that,
    // which leaves about 4.583.
    EXPECT_NEAR(DistanceTo({4, 3, 0}), 5 * (1 - 2.5 / 30), 1e-3);
    Frames::Run(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(Rig().IsMoving());
    // The point looked at has to land within a few pixels of the centre of the 1280 by 720 window.
    EXPECT_LT((Pixel(Rig().Object(), {}) - QPoint(640, 360)).manhattanLength(), 6);
}

TEST_F(SceneCameraTest, APlaceWithoutAPoseOnlyReplacesTheCallback)
{
    Rig().SetCameraPlace(PreGame);
    // This place has no pose, so the flight to the previous one goes on and the new callback is
    // told of its end.
    Rig().SetCameraPlace(SceneCameraPlace::Settings, arrived);
    Frames::Run(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Rig().CurrentCameraPlace, PreGame);
    EXPECT_LT(DistanceTo({0, 0, 5}), 0.01f);
}

TEST_F(SceneCameraTest, AnArrivalMayStartTheNextMove)
{
    // The callback starts the second flight while the first is being finished, so finishing must
    // not wipe what the callback has just set.
    Rig().SetCameraPlace(PreGame, [] { SceneCamera::FlyTo(GameActionOverallView); });
    Frames::Run(9);
    EXPECT_LT(DistanceTo({4, 3, 0}), 0.01f);
}

TEST_F(SceneCameraTest, ASmoothMoveCompletesOtherTweensAndKeepsTheCurrentPlace)
{
    // A tween of 60 seconds could not end by itself during this test, so the arrival counted right
    // after the smooth move starts proves that it was completed early.
    Tween::To(&Rig(), 60, [](float) {}).OnComplete(arrived);
    Rig().SetSmoothCameraPlace(GameActionOverallView, arrived, true);
    EXPECT_EQ(arrivals, 1);
    Frames::Run(1.2);
    EXPECT_TRUE(Rig().IsMoving());
    Frames::Run(0.2);
    EXPECT_EQ(arrivals, 2);
    EXPECT_LT(DistanceTo({4, 3, 0}), 1e-3f);
    EXPECT_EQ(Rig().CurrentCameraPlace, PreGame);
}

TEST_F(SceneCameraTest, ASmoothMoveThatCutsAnotherShortIsStillUnderWay)
{
    Rig().SetSmoothCameraPlace(GameActionOverallView, arrived, true);
    Frames::Run(0.5);
    Rig().SetSmoothCameraPlace(PreGame, arrived, false);
    EXPECT_EQ(arrivals, 1) << "the first move is completed at once";
    // Completing the first move runs its ending, which must not mark the camera as idle when the
    // second has begun.
    EXPECT_TRUE(Rig().IsMoving());
    Frames::Run(1.2);
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(Rig().IsMoving());
}

TEST_F(SceneCameraTest, AFixedPoseThatIsAFramingIsTakenForThisScreen)
{
    Rig().SetCameraForce(Rig().cameraPlaces[0].get());
    EXPECT_LT(DistanceTo({0, 0, 5}), 1e-4f);
    EXPECT_FALSE(Rig().IsMoving());
}

TEST_F(SquareScreenTest, AFixedPoseThatIsAFramingIsTakenForThisScreen)
{
    Rig().SetCameraForce(Rig().cameraPlaces[0].get());
    EXPECT_LT(DistanceTo({0, 0, 8}), 1e-4f);
}

TEST_F(SquareScreenTest, PrefersItsOwnPoseAndFallsBack)
{
    // Puzzle comes after the place at (4, 3, 0), so ending at (0, 0, 8) shows that it takes the
    // first pose and does not simply stay where it was.
    const std::pair<SceneCameraPlace, QVector3D> cases[]{
        {PreGame, {0, 0, 8}}, {GameActionOverallView, {4, 3, 0}}, {Puzzle, {0, 0, 8}}};
    for (const auto& [place, position] : cases) {
        Rig().SetCameraPlaceForce(place);
        EXPECT_LT(DistanceTo(position), 1e-4f) << int(place);
        EXPECT_EQ(Rig().CurrentCameraPlace, place);
    }
}

} // namespace
