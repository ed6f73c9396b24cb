/*
 * Follows a game prop from the shelf to the room. A click sends the prop flying while the camera
 * moves, and on landing the indicator takes over the game's part and offers the way back.
 * ToggleTrigger locks and unlocks that way back, as a round does. Further tests cover games a
 * pupil may not open, the map, the school sign, and whether everything pressable lies in view in
 * two window sizes.
 */
#include "exercises/shelf/GameTypeIndicator.h"
#include "tests/journeys/play/RoomVisit.h"

namespace {

using Shelf = RoomVisit;

TEST_F(Shelf, APropFliesToTheIndicatorWhichLeadsBack)
{
    Enter();
    Screenshot("shelf");
    const SceneObject prop = Find("PlusProp");
    // Kept from before the flight, because the prop must stand here again once the camera has
    // arrived.
    const QVector3D home = prop.Position();

    Click("OlympicProp");
    EXPECT_TRUE(WaitForText(Said("olympic_unavailable"), 1));
    // The refused prop must not move the camera later either, so the place is checked only after
    // 2.5 seconds.
    Run(2.5);
    EXPECT_EQ(SceneCamera::Instance->CurrentCameraPlace, SceneCameraPlace::GameSelection);
    Click(prop);
    Run(0.5);
    EXPECT_FALSE(IsShown("Indicator"));
    EXPECT_GT(prop.Position().distanceToPoint(home), 3);
    AwaitCamera();
    EXPECT_EQ(prop.Position(), home);
    EXPECT_EQ(Find("Indicator").Get()->property("part"), "Plus");
    Screenshot("room");

    // While locked, a press leaves the indicator where it is. Once unlocked, a press hides it and
    // returns the camera to the shelf.
    GameTypeIndicator::I()->ToggleTrigger(false);
    ClickAt(PlaceOf(Find("Indicator")));
    EXPECT_TRUE(IsShown("Indicator"));
    GameTypeIndicator::I()->ToggleTrigger(true);
    Click("Indicator");
    EXPECT_FALSE(IsShown("Indicator"));
    EXPECT_EQ(SceneCamera::Instance->CurrentCameraPlace, SceneCameraPlace::GameSelection);
}

TEST_F(Shelf, ARoundBegunWhileThePropFliesLocksTheIndicator)
{
    Enter();
    Click("MinusProp");
    // At 0.3 seconds the prop is still in the air. The lock set now must outlast the landing that
    // shows the indicator.
    Run(0.3);
    GameTypeIndicator::I()->ToggleTrigger(false);
    AwaitCamera();
    ASSERT_EQ(Find("Indicator").Get()->property("part"), "Minus");
    ClickAt(PlaceOf(Find("Indicator")));
    EXPECT_TRUE(IsShown("Indicator")) << "the landed prop is locked too";
}

TEST_F(Shelf, OpensOnlyTheGamesOfAPupilsLastTopic)
{
    EnterAs(Demo::Beginner);
    GameSelection::I()->GoStandardGames();
    Run(1);
    AwaitCamera();
    Screenshot("shelf-beginner");
    Click("MultiplyProp");
    EXPECT_TRUE(WaitForText(Said("game_unavailable"), 1));
    Run(2.5);
    EXPECT_FALSE(IsShown("Indicator"));
    Click("PlusMinusProp");
    EXPECT_TRUE(WaitFor("Indicator", 2));
}

TEST_F(Shelf, HidingAPropInFlightLandsIt)
{
    Enter();
    const SceneObject prop = Find("MinusProp");
    const QVector3D home = prop.Position();
    // Starts the flight on the item itself, without a click. Hiding the prop in mid-flight must
    // finish the landing at once, with no further step.
    prop.GetComponent<GameSelectionItem>()->StartAnimation();
    Run(0.3);
    prop.SetActive(false);
    EXPECT_EQ(prop.Position(), home);
    EXPECT_TRUE(IsShown("Indicator"));

    // Sorted with the minus prop hidden, these two stand 2 apart.
    GameSelection::I()->Sort();
    EXPECT_FLOAT_EQ(Find("PlusMinusProp").LocalPosition().x(), -2.5f);
    EXPECT_FLOAT_EQ(Find("MultiplyProp").LocalPosition().x(), -0.5f);
}

TEST_F(Shelf, LeadsToTheMap)
{
    Enter();
    Click("MapProp");
    ASSERT_TRUE(WaitFor("Stop7"));
    Run(1);
    Screenshot("map");
}

TEST_F(RoomVisit, TheSchoolSignLetsInOnlyAPupilWhoIsNotPlaying)
{
    Enter();
    LookFrom(SceneCameraPlace::PreGame);
    // Tells whether the school loads within a second of the press. It is tried without a token,
    // then with one while playing, and last when playing has stopped.
    const auto pressOpensSchool = [this] {
        Click("SchoolSign");
        return RunUntil([] { return Scenes::IsLoaded("KelintaSchool"); }, 1);
    };
    EXPECT_FALSE(pressOpensSchool());
    Session::I()->SetToken("pupil");
    Session::I()->IsBusyPlaying = true;
    EXPECT_FALSE(pressOpensSchool());
    Session::I()->PlayingStopped();
    EXPECT_TRUE(pressOpensSchool());
}

class ShelfOnAScreen : public RoomVisit, public testing::WithParamInterface<QSize>
{};

TEST_P(ShelfOnAScreen, EverythingToPressIsInView)
{
    Enter(GetParam());
    const auto expectInView = [this](SceneCameraPlace place, const QString& picture, const QStringList& things) {
        LookFrom(place);
        Step();
        // The area is drawn in by 56 on each side, so 1024 by 768 leaves 912 by 656. It is the
        // place of a thing that must lie inside, not its whole outline.
        const QRectF screen = SceneObject::Root().Item()->boundingRect().adjusted(56, 56, -56, -56);
        for (const QString& thing : things)
            EXPECT_TRUE(screen.contains(PlaceOf(Find(thing)))) << thing.toStdString();
        Screenshot(picture + QString::number(GetParam().width()));
    };
    expectInView(SceneCameraPlace::GameSelection, "shelf-", {"PlusMinusProp", "MapProp"});
    expectInView(SceneCameraPlace::PreGame, "room-", {"Head", "Gear", "SchoolSign", "Indicator"});
    // Sets up the room of a multiplication game by hand, so that no round has to be started.
    Find("SettingsBoard").SetActive(false);
    Find("Abacus").SetActive(true);
    expectInView(SceneCameraPlace::GameActionMultiply, "room-abacus-", {"Head", "Abacus"});
}

// The width names both the test and its pictures, so two sizes of equal width would clash.
INSTANTIATE_TEST_SUITE_P(Sizes, ShelfOnAScreen, testing::Values(QSize(1024, 768), QSize(1600, 720)),
                         [](const auto& info) { return std::to_string(info.param.width()); });

} // namespace
