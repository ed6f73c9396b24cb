/*
 * Works the widget kit's demo scene by pointer and keyboard, and checks it through shown texts,
 * the geometry of items and the state the widgets report. Every test enters the scene anew through
 * `SetUp`; those about lists and calendars then open their tab. Widgets move over time, so a test
 * lets the scene run before it reads where something has come to rest. Paths such as
 * "DayPicker/Title" tell apart pickers whose parts share names.
 */
#include "foundation/language/Lang.h"
#include "tests/support/Journey.h"
#include "ui/calendar/BigMonthView.h"
#include "ui/kit/drawer/NavigationDrawer.h"
#include "ui/kit/scrolling/QuickScrollerVertical.h"

class Kit : public Journey
{
protected:
    void SetUp() override
    {
        Start(Editions::Workbench());
        Click("KitSceneButton");
        ASSERT_TRUE(WaitFor("Phone"));
    }

    void Open(const QString& tab)
    {
        Click(tab + "Tab");
        Run(0.5);
    }

    static QQuickItem& Item(const QString& path) { return *Find(path).Item(); }

    // The centre of a day to click or drag. Only cells of the current month count, because the
    // grid also holds neighbouring days with the same numbers. A day that is not found gives the
    // point (0, 0).
    static QPointF Day(const QString& picker, int day)
    {
        for (CalendarDateCell* cell : Find(picker).GetComponentsInChildren<CalendarDateCell>()) {
            if (cell->Day() == day && cell->monthType == MonthType::Current)
                return PlaceOf(cell);
        }
        return {};
    }

    // Counts active markers only, since hidden ones stay among the children.
    static auto Markers(const QString& picker)
    {
        return std::ranges::count_if(Find(picker + "/Days").Children(),
                                     [](const SceneObject& one) { return one.Name() == "Marker" && one.IsActive(); });
    }
};

TEST_F(Kit, TheDrawerIsDraggedOpenScrolledAndFlungShut)
{
    const auto* drawer = Find<NavigationDrawer>("LeftDrawer");
    Drag({10, 560}, {260, 560}, 25);
    Run(1);
    EXPECT_TRUE(drawer->IsOpen());
    EXPECT_FLOAT_EQ(Find("LeftDrawer/Veil").Opacity(), 0.7f);
    EXPECT_EQ(Find<QQuickItem>("Menu")->childItems().first()->rotation(), 180);
    Screenshot("drawer");

    // An upward drag inside the drawer scrolls its content and must not shut it. The header moves
    // along, but by no more than 90.
    Drag({200, 600}, {200, 520});
    Run(3);
    EXPECT_TRUE(drawer->IsOpen());
    EXPECT_LT(Item("Parallax/Header").y(), -40);
    EXPECT_GE(Item("Parallax/Header").y(), -90);

    // Only 70 to the left, against the 250 that opened it: a quick flick is enough.
    Drag({300, 400}, {230, 400}, 2);
    Run(1);
    EXPECT_TRUE(drawer->IsClosed());
    EXPECT_EQ(Find("LeftDrawer/Veil").Opacity(), 0);
}

TEST_F(Kit, TheRightDrawerTunesAllDrawersAndClosesOnATapOutside)
{
    Resize({1600, 720});
    Click("Tuning");
    Run(1);
    EXPECT_EQ(Item("RightDrawer/Panel").x(), 1600 - 460);
    EXPECT_EQ(TextOf("OpeningDelta"), "Дельта открытия 0.45");
    // A click lands in the middle of the slider, hence 0.50. The value is static, so it holds for
    // every drawer.
    Click("OpeningDelta/Slider");
    EXPECT_EQ(TextOf("OpeningDelta"), "Дельта открытия 0.50");
    EXPECT_NEAR(NavigationDrawer::m_OpeningDelta, 0.5, 0.005);
    Screenshot("tuning");

    // The tap closes the drawer without reaching the button beneath, or the percentage would have
    // gone from 60 to 70.
    ClickAt(PlaceOf(Find("More")));
    Run(1);
    EXPECT_TRUE(Find<NavigationDrawer>("RightDrawer")->IsClosed());
    EXPECT_EQ(TextOf("Percent"), "60%");
}

TEST_F(Kit, TheScrollerCoastsAndTheResizerFollowsItsRows)
{
    Open("Lists");
    const auto* scroller = Find<QuickScrollerVertical>("Scroller");
    const QPointF middle = PlaceOf(Find("Scroller"));
    Drag(middle, middle - QPointF(0, 150), 5);
    // Where the rows are as the finger lifts. Coasting has to carry them more than another 150
    // beyond this.
    const double released = Item("Scroller/Rows").y();
    EXPECT_TRUE(scroller->IsMoving());
    Run(4);
    EXPECT_FALSE(scroller->IsMoving());
    EXPECT_LT(Item("Scroller/Rows").y(), released - 150);

    EXPECT_EQ(Item("Grown").height(), 3 * 64);
    Drag(PlaceOf(Find("RowCount")), PlaceOf(Find("RowCount")) + QPointF(300, 0));
    EXPECT_EQ(Item("Grown").height(), 6 * 64);
    Screenshot("lists");

    Click("ToTop");
    Run(3);
    EXPECT_EQ(scroller->ScrollProgress(), 0);
}

TEST_F(Kit, AMaskedNumberIsTypedAndTheFormChecked)
{
    Click("Check");
    EXPECT_TRUE(IsShown("Phone/RequiredMark") && IsShown("Level/RequiredMark"));
    Fill("Phone", "12x34");
    // The letter is dropped and the mask adds the brackets. Backspace then takes the 4 together
    // with the bracket and space before it.
    EXPECT_EQ(TextOf("Phone"), "(123) 4");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(TextOf("Phone"), "(123");
    // Seven more digits fill the mask, so the last two are ignored.
    Type("456789012");
    EXPECT_EQ(TextOf("Phone"), "(123) 456-78-90");

    // The sign and leading zeros go, leaving 7, and 15 is cut to the upper limit of 10. `Level` is
    // never filled in, so its mark stays.
    Fill("Count", "-007");
    Fill("Range", "15");
    Click("Check");
    Key(Qt::Key_Return);
    EXPECT_EQ(TextOf("Count"), "7");
    EXPECT_EQ(TextOf("Range"), "10");
    EXPECT_TRUE(!IsShown("Phone/RequiredMark") && IsShown("Level/RequiredMark"));
    Screenshot("controls");
}

TEST_F(Kit, ButtonsMoveTheBarsAndASwitchHidesTheActionBar)
{
    Resize({1024, 768});
    Click("More");
    Click("BarSwitch");
    Run(1);
    EXPECT_EQ(TextOf("Percent"), "70%");
    EXPECT_EQ(TextOf("Coins"), "8.75K");
    EXPECT_EQ(TextOf("Strip"), "70.0%");
    EXPECT_NEAR(Item("Strip/Fill").width(), 0.7 * Item("Strip").width(), 0.01);
    // The hidden bar sits exactly its own height above the top.
    EXPECT_EQ(Item("ActionBar").y(), -Item("ActionBar").height());
    Screenshot("no-bar");
    Click("BarSwitch");
    Run(0.3);
    EXPECT_EQ(Item("ActionBar").y(), 0);
}

TEST_F(Kit, ADateIsPickedAndYearModePagesByYears)
{
    Open("Calendars");
    EXPECT_TRUE(IsShown("DayPicker/Today"));
    Click("DayPicker/Later");
    ClickAt(Day("DayPicker", 9));
    EXPECT_EQ(TextOf("DayPicker/Selection"), "09.04.2026");
    EXPECT_EQ(Markers("DayPicker"), 1);

    // The title switches to year mode, where a step forward leads from April 2026 to April 2027.
    // The second click on it returns to months, so the step back gives March 2027.
    Click("DayPicker/Title");
    Click("DayPicker/Later");
    EXPECT_EQ(ShownTexts("DayPicker/Title"), (QStringList{"2027", "April"}));
    Screenshot("year-mode");
    Click("DayPicker/Title");
    Click("DayPicker/Earlier");
    EXPECT_EQ(ShownTexts("DayPicker/Title"), QStringList{"March 2027"});
    EXPECT_FALSE(IsShown("DayPicker/Today"));
}

TEST_F(Kit, AnIntervalIsHeldAndDraggedAndADoubleClickHidesItsMarkers)
{
    Open("Calendars");
    const QString picker = "IntervalPicker";
    Drag(Day(picker, 20), Day(picker, 3), 25);
    EXPECT_EQ(Markers(picker), 0) << "A finger that keeps moving selects nothing";

    // Holding for 0.6 seconds before moving is what starts a selection. It is dragged backwards,
    // from the 20th to the 3rd, and still reads from the earlier date to the later.
    Press(Day(picker, 20));
    Run(0.6);
    MoveTo(Day(picker, 3));
    Release(Day(picker, 3));
    EXPECT_EQ(TextOf(picker + "/Selection"), "03.03.2026 – 20.03.2026");
    EXPECT_EQ(Markers(picker), 3);
    Screenshot("interval");
    Lang::Current().SetLanguage(Lang::DefaultPath, "German");
    Resize({1024, 768});
    Screenshot("interval-german");

    ClickAt(Day(picker, 10));
    EXPECT_EQ(Markers(picker), 3);
    // No time is run between the two clicks, so they count as a double click. It hides the markers
    // but keeps the chosen interval.
    ClickAt(Day(picker, 10));
    EXPECT_EQ(Markers(picker), 0);
    EXPECT_EQ(TextOf(picker + "/Selection"), "03.03.2026 – 20.03.2026");
}
