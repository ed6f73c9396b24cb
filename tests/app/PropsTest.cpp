/*
 * Clicks on a gear and a tree in a small 3D room, with a flat panel that can be laid over both.
 * Mouse events alone are not enough: the added component passes presses on during each frame, so
 * the tests depend on frames being run.
 */
#include "app/props/ThemesGear.h"
#include "app/props/TreeTrigger.h"
#include "tests/support/InlineScene.h"

namespace {

class PressDispatch : public Component
{
    void OnFrame() override { EventManager::DispatchPress(); }
};

class PropsTest : public InlineScene
{
protected:
    PropsTest()
    {
        Load(R"(import Vandelix.App
            Item {
                id: room
                property int treeClicks
                anchors.fill: parent
                WorldView {
                    anchors.fill: parent
                    camera: WorldCamera { z: 6; SceneCamera {} }
                    GltfModel { objectName: "gear"; source: "Furniture"; part: "Gear"; Collider {} ThemesGear {} }
                    Node { objectName: "tree"; x: 2; Collider { size: "1,1,1" } TreeTrigger { onClick: ++room.treeClicks } }
                }
                Card { objectName: "panel"; anchors.fill: parent; visible: false }
            })");
        // Added to the loaded scene, then one frame is run so that the scene has been through a
        // first update before a test looks up pixels.
        scene.AddComponent<PressDispatch>();
        Frames::Step();
    }
};

TEST_F(PropsTest, TheGearTakesOnePressPerEnableAndNoneThroughAPanel)
{
    const SceneObject object = scene.Find("gear");
    auto* gear = object.GetComponent<ThemesGear>();
    int presses = 0;
    gear->OnClicked.Subscribe(gear, [&] { ++presses; });

    // The corner holds no object, so nothing may become selected.
    Click({5, 5});
    EXPECT_FALSE(EventManager::Selected());
    scene.Find("panel").SetActive(true);
    Click(Pixel(object));
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(Renderer(object).IsEnabled());

    scene.Find("panel").SetActive(false);
    Mouse(QTest::MouseMove, Pixel(object));
    EXPECT_TRUE(Renderer(object).IsEnabled());
    Click(Pixel(object));
    // The first click uses up the gear, so this second one must not be counted until the gear is
    // enabled again.
    Click(Pixel(object));
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(Renderer(object).IsEnabled());

    gear->SetEnabled(true);
    Click(Pixel(object));
    EXPECT_EQ(presses, 2);
}

TEST_F(PropsTest, TheTreeShakesAtOnceAndReportsASecondLater)
{
    const SceneObject tree = scene.Find("tree");
    Click(Pixel(tree));
    EXPECT_NE(tree.LocalPosition(), QVector3D(2, 0, 0));
    // The shake is over by now, but the click is reported only later, between 0.5 and 1.1 seconds
    // after the press.
    Frames::Run(0.5);
    EXPECT_EQ(tree.LocalPosition(), QVector3D(2, 0, 0));
    EXPECT_EQ(scene.Get()->property("treeClicks"), 0);
    Frames::Run(0.6);
    EXPECT_EQ(scene.Get()->property("treeClicks"), 1);
}

} // namespace
