/*
 * Places a month within six weeks and tells neighbouring months apart.
 */
#include "ui/calendar/MonthGrid.h"

#include "ui/kit/core/Extensions.h"

MonthGrid::MonthGrid(QDate dayOfMonth, bool startsOnSunday)
    : _firstOfMonth(dayOfMonth.year(), dayOfMonth.month(), 1),
      _firstCell(Extensions::GetDayOfWeekMonthStartedOn(dayOfMonth, startsOnSunday))
{
    // A month starting in column 1 moves to cell 8; even 31 days then end at cell 38.
    if (_firstCell <= 1)
        _firstCell += Columns;
}

MonthType MonthGrid::TypeOf(QDate date) const
{
    // December 2025 seen from January 2026 gives -12 + 11 = -1.
    switch ((date.year() - _firstOfMonth.year()) * 12 + date.month() - _firstOfMonth.month()) {
    case -1: return MonthType::Previous;
    case 0: return MonthType::Current;
    case 1: return MonthType::Next;
    default: return MonthType::None;
    }
}
