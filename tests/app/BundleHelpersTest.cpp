/*
 * Loads a small scene whose components carry their bundle helpers as plain data, attaches the
 * helpers to one node and checks which nodes end up active.
 */
#include "app/bundles/BundleHelpers.h"
#include "tests/support/InlineScene.h"

using BundleHelpersTest = InlineScene;

TEST_F(BundleHelpersTest, DescribedComponentsActOnTheirOwnBundleOnly)
{
    Load(R"(Node {
        component Described: Node { property var extras }
        Node { objectName: "Outside" }
        Node {
            objectName: "Bundle"
            Described { extras: ({ BundleVersionHelper: { minAppVersion: "1.0", active: false, targets: ["Old"] } }) }
            Described { extras: ({ BundleVersionHelper: { minAppVersion: "1.10", active: false, targets: ["New"] } }) }
            Described { extras: ({ BundleEventsHelper: { events: [[{ hide: "Outside" }, { show: "Lamp" }], 7] } }) }
            Node { objectName: "Old" }
            Node { objectName: "New" }
            Node { objectName: "Lamp"; visible: false }
        }
    })");
    // The node named Outside lies beyond the bundle, so the hide aimed at it must find nothing.
    // The 7 in the event list is no event and must not disturb the list before it.
    BundleHelpers::AttachDescribed(scene.Find("Bundle"));

    EXPECT_FALSE(scene.Find("Old").IsActive());
    for (const char* name : {"New", "Lamp", "Outside"})
        EXPECT_TRUE(scene.Find(name).IsActive()) << name;
}
