#pragma once

#include "ui/calendar/BigMonthView.h"

namespace Components::Calendars {

/// The picker of a day or an interval: it dresses a month view from its own settings. Its view is CalendarView.qml.
class IntervalCalendar : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, m_UseSundayAsWeekStart, false)
    SCENE_VALUE(QColor, m_SundayColor, Theme::Berry())
    SCENE_VALUE(QColor, m_NormalDayColor, Theme::Ink())
    SCENE_VALUE(QColor, m_CurrentDayColor, Theme::Teal())
    SCENE_VALUE(QColor, m_MultipleSelectorColor, Theme::Sun())
    SCENE_REF(Label, m_InstructionText)
    SCENE_REF(Components::Calendars::BigMonthView, m_BigMonthView)
    SCENE_VALUE(bool, m_BoldDaysFont, true)
    SCENE_VALUE(bool, m_BoldWeekFont, true)
    SCENE_VALUE(QColor, m_BackgroundColor, Theme::White())
    SCENE_VALUE(QString, m_BottomPromptText, {})
    SCENE_VALUE(QStringList, m_DayNames, QString("Mon Tue Wed Thu Fri Sat Sun").split(' '))
    SCENE_VALUE(
        QStringList, m_MonthNames,
        QString("January February March April May June July August September October November December").split(' '))
    SCENE_VALUE(bool, m_UseSameColorsForDaysAndNames, true)
    /// Replaces the names of days and months with those of the application's language.
    SCENE_VALUE(bool, followsLanguage, false)

public:
    /// Throws std::invalid_argument when the range is reversed.
    void SetSelection(QDate minDate, QDate maxDate);
    Q_INVOKABLE void ApplySettings();

protected:
    void OnStart() override;

private:
    void TranslateNames();

    QDate m_MinDate;
    QDate m_MaxDate;
};

} // namespace Components::Calendars

using Components::Calendars::IntervalCalendar;
