/*
 * Checks the calendar from the bare 42-cell month grid up to the view a user clicks in. The
 * fixture sets today's date before it shows the view, since the view opens on that day; the tests
 * then page, click cells and read the selection back as text. Cells are counted from 0, with the
 * neighbouring months filling both ends.
 */
#include "foundation/language/Lang.h"
#include "tests/ui/KitFixture.h"
#include "ui/calendar/IntervalCalendar.h"

TEST(MonthGrids, StartAtTheThirdToNinthCellForBothWeekStarts)
{
    struct Case
    {
        QDate month;
        bool startsOnSunday;
        int firstCell;
        QDate firstShown, lastShown;
    };
    for (const Case& c : std::vector<Case>{
             {{2023, 2, 10}, false, 2, {2023, 1, 30}, {2023, 3, 12}}, // Begins on a Wednesday.
             {{2023, 2, 10}, true, 3, {2023, 1, 29}, {2023, 3, 11}},
             {{2026, 6, 30}, false, 7, {2026, 5, 25}, {2026, 7, 5}}, // On a Monday.
             {{2026, 6, 30}, true, 8, {2026, 5, 24}, {2026, 7, 4}},
             {{2026, 12, 1}, false, 8, {2026, 11, 23}, {2027, 1, 3}}, // On a Tuesday.
             {{2026, 12, 1}, true, 2, {2026, 11, 29}, {2027, 1, 9}},
             {{2023, 1, 31}, false, 6, {2022, 12, 26}, {2023, 2, 5}}, // On a Sunday.
             {{2023, 1, 31}, true, 7, {2022, 12, 25}, {2023, 2, 4}},
         }) {
        SCOPED_TRACE(c.month.toString().toStdString() + (c.startsOnSunday ? ", from Sunday" : ""));
        const MonthGrid grid(c.month, c.startsOnSunday);
        // February 2023 begins on a Wednesday, cell 2 from Monday, so cell 0 is 30 January and
        // cell 41 is 12 March. A first day that would fall in cell 0 or 1 moves on by a week: June
        // 2026 begins on a Monday and starts at cell 7.
        EXPECT_EQ(grid.CellOf({c.month.year(), c.month.month(), 1}), c.firstCell);
        EXPECT_EQ(grid.DateAt(0), c.firstShown);
        EXPECT_EQ(grid.DateAt(41), c.lastShown);
        EXPECT_EQ(grid.TypeOf(c.firstShown), MonthType::Previous);
        EXPECT_EQ(grid.TypeOf(c.lastShown), MonthType::Next);
        EXPECT_EQ(grid.TypeOf(c.month.addYears(1)), MonthType::None);
    }
}

class Calendar : public KitFixture
{
protected:
    void Open(QDate today, const QByteArray& settings = {})
    {
        Time::SetCalendar(QDateTime(today, {10, 0}));
        Show("CalendarView { " + settings + " }");
    }

    CalendarDateCell& Cell(int index) { return *scene.GetComponentsInChildren<CalendarDateCell>().at(index); }
    static QPoint Middle(const QQuickItem& item) { return item.mapToScene(item.boundingRect().center()).toPoint(); }
    std::string Selection() { return The<BigMonthView>().SelectionText().toStdString(); }
};

TEST_F(Calendar, MarksTodayAfterPagingThroughAShorterMonth)
{
    Open({2026, 3, 31});
    ClickOn("Earlier");
    EXPECT_EQ(TextOf("MonthYear"), "February 2026");
    EXPECT_FALSE(scene.Find("Today").IsActive());
    ClickOn("Later");
    EXPECT_TRUE(scene.Find("Today").IsActive());
    // 1 March 2026 is a Sunday in cell 6, which puts day 31 in cell 36.
    EXPECT_EQ(Cell(36).Day(), 31);
    EXPECT_EQ(Middle(The<QQuickItem>("Today")), Middle(Cell(36)));
    EXPECT_EQ(Selection(), "31.03.2026") << "Paging selects nothing";
}

TEST_F(Calendar, DaysOfNeighbouringMonthsAreSelectedAcrossTheYearsEnd)
{
    Open({2026, 1, 15});
    Click(Middle(Cell(0)));
    EXPECT_EQ(Selection(), "29.12.2025");
    // The click on a December day has left January on show, so one page back is December, whose
    // last cell is 4 January.
    ClickOn("Earlier");
    Click(Middle(Cell(41)));
    EXPECT_EQ(Selection(), "04.01.2026");
}

TEST_F(Calendar, ASelectionFromCodeIsClampedToWhatIsVisibleAndAReversedOneRefused)
{
    Open({2026, 3, 16});
    The<IntervalCalendar>().SetSelection({2025, 1, 1}, {2026, 3, 4});
    // The first cell on show in March is 23 February, so the start moves there from 2025.
    EXPECT_EQ(Selection(), "23.02.2026 – 04.03.2026");
    EXPECT_THROW(The<IntervalCalendar>().SetSelection({2026, 3, 9}, {2026, 3, 8}), std::invalid_argument);
    EXPECT_EQ(Selection(), "23.02.2026 – 04.03.2026");
}

TEST_F(Calendar, TakesADateWhileHiddenAndFollowsWeekStartAndLanguage)
{
    Open({2026, 3, 16}, "visible: false; startsOnSunday: true");
    // Set while hidden, so the view has to show this month once it appears.
    The<BigMonthView>().SetDate({2026, 10, 5});
    scene.Find("Calendar").SetActive(true);
    Frames::Step();
    EXPECT_EQ(TextOf("MonthYear"), "October 2026");
    EXPECT_EQ(TextOf("Weekdays"), "Sun");
    EXPECT_EQ(Cell(0).Color(), Theme::Berry());
    // 1 October 2026 is a Thursday, cell 4 when weeks start on Sunday.
    EXPECT_EQ(Cell(4).Day(), 1);

    Lang::Current().SetLanguage(Lang::DefaultPath, "Ukrainian");
    EXPECT_EQ(TextOf("MonthYear"), "Жовтень 2026");
    EXPECT_EQ(TextOf("Weekdays"), "Нд");
}
