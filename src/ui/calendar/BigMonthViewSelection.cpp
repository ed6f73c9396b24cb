/*
 * Turns touches and given date ranges into a marked run of cells. In one-click mode a press
 * selects at once; otherwise a delayed call does so after a hold, and until then drags are passed
 * on to the parents. All routes meet in Select, which stores the cells and dates, places the
 * markers and notifies listeners. The touch, the first cell and the pending hold live from press
 * to release.
 */
#include "ui/calendar/BigMonthView.h"

#include "engine/scene/Stage.h"

namespace {

constexpr double FarthestTouch = 1000;
/// A finger that moves less than this in a frame counts as held still.
constexpr double Tremor = 4;

} // namespace

void BigMonthView::RequireOrdered(QDate minDate, QDate maxDate)
{
    if (maxDate < minDate)
        throw std::invalid_argument("Max date can't be less than the min one");
}

void BigMonthView::SetSelection(QDate minDate, QDate maxDate)
{
    // The markers are made in OnStart, so an earlier call ends here, before the order of the dates
    // is checked.
    if (m_SelectionMarkers.empty())
        return;
    RequireOrdered(minDate, maxDate);
    // Clamping keeps the index within 0 to 41, which PlaceMarkers needs to look up centres. The
    // stored selection therefore holds the clamped dates.
    const auto cellOf = [&](QDate date) { return _grid.CellOf(std::clamp(date, MinVisibleDate(), MaxVisibleDate())); };
    Select(cellOf(minDate), cellOf(maxDate));
}

QString BigMonthView::SelectionText() const
{
    QStringList ends{m_FirstDateOfSelection.toString("dd.MM.yyyy"), m_LastDateOfSelection.toString("dd.MM.yyyy")};
    ends.removeDuplicates();
    return ends.join(" – ");
}

void BigMonthView::OnPointerDown(const PointerEvent& eventData)
{
    // Stored first, because StartSelection takes the position from it, either right away or after
    // the delay.
    _touch = eventData;
    if (oneClickMode)
        StartSelection();
    else
        ScheduleSelection();
    InteractiveObject::OnPointerDown(eventData);
}

void BigMonthView::OnPointerUp(const PointerEvent& eventData)
{
    m_IsSelecting = false;
    m_FirstSelectedCell.reset();
    _touch.reset();
    // Without this, a short tap would still select once the delay had passed.
    _hold.Stop();
    InteractiveObject::OnPointerUp(eventData);
}

void BigMonthView::OnPointerDoubleClick(const PointerEvent& eventData)
{
    if (oneClickMode)
        return;
    InteractiveObject::OnPointerDoubleClick(eventData);
    HideMarkers();
}

void BigMonthView::OnBeginDrag(const PointerEvent& eventData)
{
    if (!oneClickMode)
        ForwardToParents(&IDragHandler::OnBeginDrag, eventData);
}

void BigMonthView::OnDrag(const PointerEvent& eventData)
{
    if (oneClickMode)
        return;
    if (!m_IsSelecting) {
        // Restarts the wait, so the hold is counted from the last clear movement. A delta of 3, 4
        // has length 5 and restarts it; 2, 2 has about 2.8 and does not.
        if (QLineF({}, eventData.delta).length() > Tremor)
            ScheduleSelection();
        ForwardToParents(&IDragHandler::OnDrag, eventData);
        return;
    }
    const std::optional<int> cell = CellAt(eventData.position);
    // A range stays anchored at its first cell and shrinks back to it when no cell is near. In
    // single mode the selection itself moves, and keeps its last cell instead.
    if (m_AllowMultipleSelection && m_FirstSelectedCell) {
        Select(*m_FirstSelectedCell, cell.value_or(*m_FirstSelectedCell));
    } else if (!m_AllowMultipleSelection && cell) {
        m_FirstSelectedCell = cell;
        Select(*cell, *cell);
    }
}

void BigMonthView::OnEndDrag(const PointerEvent& eventData)
{
    if (!oneClickMode && !m_IsSelecting)
        ForwardToParents(&IDragHandler::OnEndDrag, eventData);
}

std::optional<int> BigMonthView::CellAt(QPointF stagePosition) const
{
    // The centres are stored in the coordinates of the rows' parent, so the touch is converted to
    // them before distances are measured.
    const QPointF point = m_DayLines.front().Parent().Item()->mapFromItem(&Stage::Get(), stagePosition);
    const auto distance = [&](QPointF centre) { return QLineF(point, centre).length(); };
    const auto nearest = std::ranges::min_element(m_GridPositions, {}, distance);
    // The test for the end comes first, since an empty list has no centre to measure.
    if (nearest == m_GridPositions.end() || distance(*nearest) >= FarthestTouch)
        return {};
    return int(nearest - m_GridPositions.begin());
}

void BigMonthView::ScheduleSelection()
{
    _hold.Stop();
    _hold = DelayCall({this, &BigMonthView::StartSelection}, m_StartSelectingAfter);
}

void BigMonthView::StartSelection()
{
    // From now on OnDrag extends the selection instead of passing the drag to the parents.
    m_IsSelecting = true;
    HideMarkers();
    if (!_touch)
        return;
    // From here on, a scroll view around the calendar may not take the drag away.
    if (QQuickItem* area = _touch->area.Item())
        area->setKeepMouseGrab(true);
    m_FirstSelectedCell = CellAt(_touch->position);
    if (m_FirstSelectedCell)
        Select(*m_FirstSelectedCell, *m_FirstSelectedCell);
}

void BigMonthView::Select(int cellA, int cellB)
{
    const auto dateOf = [this](int cell) { return m_Date.isValid() ? _grid.DateAt(cell) : Today(); };
    // Sorted, so dragging backwards works too: from cell 20 to cell 11 gives 11 and 20.
    _markedCells = std::minmax(cellA, cellB);
    m_FirstDateOfSelection = dateOf(_markedCells->first);
    m_LastDateOfSelection = dateOf(_markedCells->second);
    PlaceMarkers();
    Q_EMIT selectionChanged();
    onSelectionChanged.Raise();
}

void BigMonthView::HideMarkers()
{
    // Only the marks go; the dates of the last selection stay readable.
    _markedCells.reset();
    PlaceMarkers();
}

void BigMonthView::PlaceMarkers()
{
    // The pair 0 and -1 is an empty range: in each row the start exceeds the end, so all markers
    // are hidden.
    const auto [firstCell, lastCell] = _markedCells.value_or(std::pair(0, -1));
    for (int row = 0; row < std::ssize(m_SelectionMarkers); ++row) {
        QQuickItem* marker = m_SelectionMarkers[row].Item();
        // Cuts the range to this row. Cells 5 to 16 give 5 to 6, 7 to 13 and 14 to 16; in the
        // fourth row 21 exceeds 16, so its marker is hidden.
        const int start = std::max(firstCell, row * MonthGrid::Columns);
        const int end = std::min(lastCell, (row + 1) * MonthGrid::Columns - 1);
        marker->setVisible(start <= end);
        if (start > end)
            continue;
        const double thickness = marker->height();
        // The marker reaches half its height beyond the outer centres. At height 40, centres at 50
        // and 250 give a left edge of 30 and a width of 240; a single day gives a square.
        marker->setPosition(m_GridPositions[start] - QPointF(thickness, thickness) / 2);
        marker->setWidth(thickness + m_GridPositions[end].x() - m_GridPositions[start].x());
    }
}
