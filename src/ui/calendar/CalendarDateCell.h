#pragma once

#include "engine/widgets/Label.h"
#include "ui/calendar/MonthGrid.h"

namespace Components::Texts {

/// One day in a month view. Its looks are DayCell.qml.
class CalendarDateCell : public Label
{
    Q_OBJECT
    QML_ELEMENT

public:
    int Day() const { return _day; }
    void SetDay(int day)
    {
        _day = day;
        SetText(QString::number(day));
    }

    int GridColumn = 0;
    int GridRow = 0;
    float CellWidth = 0;
    float CellHeight = 0;
    MonthType monthType = MonthType::None;

private:
    int _day = 0;
};

} // namespace Components::Texts

using Components::Texts::CalendarDateCell;
