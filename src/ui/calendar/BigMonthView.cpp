/*
 * Lays out the month view and fills it with dates, titles and the mark of today. A cell's index is
 * the same in the labels, in the grid and in the list of centres, which LayOutCells computes and
 * both kinds of marks read. SetDate rebuilds the grid and refreshes what depends on the month,
 * while a change of size repeats the layout in the late frame. The arrows page through SetDate, by
 * months or by years.
 */
#include "ui/calendar/BigMonthView.h"

namespace {

constexpr int Columns = MonthGrid::Columns;
constexpr int LargestYearSize = 60;

} // namespace

void BigMonthView::OnCreate()
{
    // Line after line, so that a label's index equals row * 7 + column, as the grid counts its
    // cells.
    for (const SceneObject& line : m_DayLines)
        std::ranges::copy(line.GetComponentsInChildren<CalendarDateCell>(), std::back_inserter(m_AllDaysTexts));
    std::ranges::copy(m_WeekLine.GetComponentsInChildren<Label>(), std::back_inserter(m_Week));
    if (m_DayLines.size() != MonthGrid::Rows || m_AllDaysTexts.size() != MonthGrid::Cells)
        qFatal("A month view needs six rows of seven day cells");
    // Has to be read before LayOutCells, whose call of SetYearMode sets the title's size from it.
    m_FontSize = m_MonthYearTitle->Size();
    LayOutCells();
}

void BigMonthView::OnStart()
{
    for (int row = 0; row < MonthGrid::Rows; ++row) {
        // One marker per row, because a range may touch all six. They share the rows' parent, so
        // the stored centres serve as their coordinates unconverted.
        m_SelectionMarkers.push_back(SceneObject::Instantiate(m_MultipleSelectorSampler, m_DayLines.front().Parent(),
                                                              {{"color", _markerColor}, {"visible", false}}));
        m_SelectionMarkers.back().SetSiblingIndex(0);
    }
    m_MiniMonthText->SetActive(false);
    for (AnimatableButton* button : {m_LeftArrowButton, m_RightArrowButton, m_MonthYearButton})
        button->Click.Subscribe(this, &BigMonthView::OnButtonClick);
}

void BigMonthView::OnLateFrame()
{
    if (GetRectTransform()->size() != _laidOutFor)
        LayOutCells();
}

void BigMonthView::LayOutCells()
{
    _laidOutFor = GetRectTransform()->size();
    // The first row's size stands for all rows.
    const QSizeF rowSize = m_DayLines.front().Item()->size();
    const double width = rowSize.width() / Columns;

    m_GridPositions.clear();
    for (int i = 0; i < MonthGrid::Cells; ++i) {
        CalendarDateCell& cell = *m_AllDaysTexts[i];
        cell.GridColumn = i % Columns;
        cell.GridRow = i / Columns;
        cell.CellWidth = float(width);
        cell.CellHeight = float(rowSize.height());
        cell.setX(width * cell.GridColumn);
        cell.setWidth(width);
        const QPointF centre(cell.x() + width / 2, rowSize.height() / 2);
        // Adding the row's position turns the centre into the coordinates of the rows' parent.
        // With rows of 700 by 80, cell 9 is column 2 of row 1, and its centre lies at 250, 40
        // within that row.
        m_GridPositions.push_back(m_DayLines[cell.GridRow].Item()->position() + centre);
    }
    for (int i = 0; i < std::ssize(m_Week); ++i) {
        m_Week[i]->setX(width * (i % Columns));
        m_Week[i]->setWidth(width);
    }
    // These three depend on the centres or sizes just changed, so they follow the loops.
    MarkToday();
    PlaceMarkers();
    SetYearMode(m_IsYearMode);
}

void BigMonthView::SetDate(QDate date)
{
    m_Date = date;
    _grid = MonthGrid(date, m_UseSundaysAsWeekStart);
    for (int i = 0; i < std::ssize(m_AllDaysTexts); ++i) {
        CalendarDateCell& cell = *m_AllDaysTexts[i];
        cell.SetDay(_grid.DateAt(i).day());
        cell.monthType = _grid.TypeOf(_grid.DateAt(i));
        cell.setOpacity(cell.monthType == MonthType::Current ? 1 : m_OutOfRangeDayAlpha);
    }
    ShowTitle();
    MarkToday();
}

void BigMonthView::MarkToday()
{
    const QDate today = Today();
    // Today is marked only in its own month, not where it shows among the faded days of a
    // neighbouring one. Without a date or a layout there is nothing to point at.
    const bool shown = m_Date.isValid() && _grid.TypeOf(today) == MonthType::Current && !m_GridPositions.empty();
    m_CurDaySelector->setVisible(shown);
    if (shown)
        m_CurDaySelector->setPosition(m_GridPositions[_grid.CellOf(today)] - m_CurDaySelector->boundingRect().center());
}

void BigMonthView::OnButtonClick(InteractiveObject* sender, const PointerEvent&)
{
    if (sender == m_MonthYearButton) {
        SetYearMode(!m_IsYearMode);
        return;
    }
    const int months = (sender == m_LeftArrowButton ? -1 : 1) * (m_IsYearMode ? 12 : 1);
    // When the target month is shorter, addMonths falls back to its last day: 31 January becomes
    // 28 or 29 February, and paging on keeps that day.
    SetDate((m_Date.isValid() ? m_Date : Today()).addMonths(months));
}

void BigMonthView::SetYearMode(bool on)
{
    m_IsYearMode = on;
    const double room = m_MonthYearButton->Object().Item()->height();
    // In year mode the title gives up the height that the small month label needs; otherwise it
    // has the whole button.
    m_MonthYearTitle->setHeight(on ? room - m_MiniMonthText->height() : room);
    m_MonthYearTitle->SetSize(on ? LargestYearSize : m_FontSize); // A label shrinks its text to fit.
    m_MiniMonthText->setVisible(on);
    ShowTitle();
}

void BigMonthView::ShowTitle()
{
    if (!m_Date.isValid())
        return;
    const QString month = m_MonthNames.value(m_Date.month() - 1);
    const QString year = QString::number(m_Date.year());
    m_MonthYearTitle->SetText(m_IsYearMode ? year : month + ' ' + year);
    m_MiniMonthText->SetText(month);
}

void BigMonthView::SetTextStyles(const QColor& normalDayColor, const QColor& sundayColor, const QColor& curDayColor,
                                 const QColor& multipleSelectorColor, bool boldDaysFont, bool boldWeekFont,
                                 bool useSameStyleForDaysAndWeek)
{
    const auto style = [&](const auto& labels, bool bold) {
        // Depends on the week start, so that has to be set before the styles. The remainder by
        // seven serves the 42 day cells and the seven weekday labels alike.
        const int sundayColumn = m_UseSundaysAsWeekStart ? 0 : Columns - 1;
        for (int i = 0; i < std::ssize(labels); ++i) {
            labels[i]->SetColor(i % Columns == sundayColumn ? sundayColor : normalDayColor);
            labels[i]->setProperty("bold", bold);
        }
    };
    style(m_AllDaysTexts, boldDaysFont);
    if (useSameStyleForDaysAndWeek)
        style(m_Week, boldWeekFont);

    Paint(m_CurDaySelector, curDayColor);
    _markerColor = multipleSelectorColor;
    m_MonthYearTitle->SetColor(normalDayColor);
    m_MiniMonthText->SetColor(Theme::faded(normalDayColor, m_OutOfRangeDayAlpha));
    LayOutCells();
}

void BigMonthView::SetUseSundaysAsWeekStart(bool value)
{
    LayOutCells();
    // Only the weekday names move at once. The days change columns at the next SetDate, which
    // builds the grid with the new start.
    if (std::exchange(m_UseSundaysAsWeekStart, value) != value && !m_DayNames.isEmpty())
        SetDayNames(m_DayNames);
}

void BigMonthView::SetDayNames(const QStringList& names)
{
    m_DayNames = names;
    // The names come Monday first. With a Sunday start, column 0 takes name (0 + 6) % 7 = 6,
    // Sunday, and column 1 takes name 0, Monday.
    const int shift = m_UseSundaysAsWeekStart ? Columns - 1 : 0;
    for (int i = 0; i < std::ssize(m_Week); ++i)
        m_Week[i]->SetText(m_DayNames.value((i + shift) % Columns));
}
