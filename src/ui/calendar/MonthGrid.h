#pragma once

#include <QDate>

namespace Components::Texts {

/// Which month a day belongs to, seen from the one that is displayed.
enum class MonthType { Previous, Current, Next, None };

} // namespace Components::Texts

using Components::Texts::MonthType;

/// The six weeks around a month, row by row. At least two days of the month before come first.
class MonthGrid
{
public:
    static constexpr int Columns = 7;
    static constexpr int Rows = 6;
    static constexpr int Cells = Columns * Rows;

    MonthGrid(QDate dayOfMonth, bool startsOnSunday);

    QDate DateAt(int cell) const { return _firstOfMonth.addDays(cell - _firstCell); }
    /// Outside 0 to 41 for a date that is not in view.
    int CellOf(QDate date) const { return _firstCell + int(_firstOfMonth.daysTo(date)); }
    MonthType TypeOf(QDate date) const;

private:
    QDate _firstOfMonth;
    int _firstCell;
};
