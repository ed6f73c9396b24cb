/*
 * Queues three messages on a popup controller and runs the frames by hand, while a recording panel
 * notes each text it is given and the callback adds a dot. The resulting string, such as "a.b.",
 * shows the order of messages and callbacks at once.
 */
#include "app/popups/PopupController.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace {

class RecordingPopup : public Popup
{
public:
    void SetText(const QString& text) override { shown += text.toStdString(); }
    void ChangeTransparency(float value) override { opacity = value; }

    std::string shown;
    float opacity = 0;
};

class PopupTest : public testing::Test
{
protected:
    PopupTest()
    {
        queue->warningPanels = {panel};
        // Only the first callback given for this type is kept, and it also runs after "c", which
        // brings none.
        queue->Show("a", 1, PopupType::Default, {queue, [this] { panel->shown += '.'; }});
        queue->Show("b", 1, PopupType::Default, [] { FAIL() << "A later callback is not kept"; });
        queue->Show("c");
    }

    SceneObject object = SceneObject::Create("Popups");
    RecordingPopup* panel = object.AddComponent<RecordingPopup>();
    PopupController* queue = object.AddComponent<PopupController>();
};

} // namespace

TEST_F(PopupTest, MessagesTakeTurnsAndTheFirstCallbackFollowsEach)
{
    Frames::Run(1.4);
    EXPECT_EQ(panel->shown, "a");
    EXPECT_NEAR(panel->opacity, 0.6, 0.05);
    Frames::Run(0.3);
    EXPECT_EQ(panel->shown, "a.b");
    Frames::Run(3.6);
    EXPECT_EQ(panel->shown, "a.b.c.");
    EXPECT_EQ(panel->opacity, 0);
}

TEST_F(PopupTest, SkippingEndsOneMessageOrAll)
{
    queue->SkipMessage();
    Frames::Step();
    // Ends "b", whose callback still runs, and drops "c" before it is shown.
    queue->SkipAll();
    Frames::Run(5);
    EXPECT_EQ(panel->shown, "a.b.");
}
