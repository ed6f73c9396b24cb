/*
 * Drives the workbench's widget gallery and the queue of popups through presses, keys and drags.
 * The fixture leaves both gallery tests on the first page, "Controls", while the popup test
 * launches the program itself and then moves time on in fixed steps.
 */
#include "app/popups/PopupController.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "tests/support/StudentJourney.h"

class Widgets : public Journey
{
protected:
    void SetUp() override
    {
        Start(Editions::Workbench());
        Screenshot("workbench");
        Click("WidgetGalleryButton");
        ASSERT_TRUE(WaitFor("Controls"));
    }
};

TEST_F(Widgets, PagesTurnAndADialogKeepsPressesFromWhatIsBehindIt)
{
    EXPECT_FALSE(IsShown("Previous"));
    Click("Next");
    EXPECT_TRUE(IsShown("Colours") && !IsShown("Controls") && !IsShown("Next"));
    Screenshot("second-page");
    Click("Previous");

    Click("OpenDialog");
    Run(0.3);
    Screenshot("dialog");
    // Clicks the place and not the name, so the press meets whatever lies on top there; if it
    // reached "Next", the page would turn.
    ClickAt(PlaceOf(Find("Next")));
    EXPECT_TRUE(IsShown("Controls"));
    Click("Dialog/Close");
    EXPECT_FALSE(IsShown("Dialog"));
}

TEST_F(Widgets, TakeTypingClicksAndDrags)
{
    // The field drops the letter and the second minus, leaving "-123". With the caret before the
    // 3, only the 4 of "x456" gets in, which makes "-1243".
    Fill("Number", "-1a2-3");
    Key(Qt::Key_Left);
    Type("x456");
    EXPECT_EQ(TextOf("Number"), "-1243");
    Fill("Letter", "Dear\ngrandpa");
    EXPECT_EQ(TextOf("Letter"), "Dear\ngrandpa");

    Click("Hints");
    EXPECT_FALSE(Find<Toggle>("Hints")->IsOn());
    Drag(PlaceOf(Find("Volume")), PlaceOf(Find("Volume")) + QPointF(70, 40));
    EXPECT_NEAR(Find<Slider>("Volume")->Value(), 0.75, 0.01);

    Click("Speed");
    Screenshot("widgets");
    Click("DropdownList/Cheetah");
    EXPECT_EQ(Find<Dropdown>("Speed")->Value(), 2);
    EXPECT_FALSE(IsShown("DropdownList"));
    EXPECT_TRUE(Shows("počítej: 2 < 3"));
}

using Popups = StudentJourney;

TEST_F(Popups, WaitForTheirTurn)
{
    Launch();
    PopupController::I()->Show("Well done!", 1);
    PopupController::I()->Show("One more round?", 1);
    // The checks fall at 0.5, 2 and 3.5 seconds: first popup, second popup, none.
    Run(0.5);
    EXPECT_TRUE(Shows("Well done!") && !Shows("One more round?"));
    Screenshot("popup");
    Run(1.5);
    EXPECT_TRUE(Shows("One more round?") && !Shows("Well done!"));
    Run(1.5);
    EXPECT_FALSE(IsShown("Note"));
}
