/*
 * Passes its settings on to a month view at the start, and again on each language refresh if it
 * follows the language. ApplySettings may be called repeatedly; it translates the names first, as
 * the view receives them afterwards.
 */
#include "ui/calendar/IntervalCalendar.h"

#include "engine/widgets/Surface.h"
#include "engine/widgets/Translation.h"
#include "foundation/language/Lang.h"

#include <QLocale>
#include <QMetaEnum>

namespace {

QLocale ApplicationLocale()
{
    bool known = false;
    // The language's name has to equal a key of Qt's enum; any other name leads to English.
    const int language =
        QMetaEnum::fromType<QLocale::Language>().keyToValue(Lang::Current().Language().toUtf8(), &known);
    return known ? QLocale::Language(language) : QLocale::English;
}

QString AsHeading(QString name)
{
    // Abbreviations may carry a full stop: "janv." becomes "Janv".
    name.remove('.');
    return name.left(1).toUpper() + name.mid(1);
}

} // namespace

void IntervalCalendar::OnStart()
{
    ApplySettings();
    if (followsLanguage)
        Translation::OnRefresh().Subscribe(this, [this] { ApplySettings(); });
}

void IntervalCalendar::ApplySettings()
{
    if (followsLanguage)
        TranslateNames();
    if (auto* background = Object().GetComponent<Surface>())
        background->SetColor(m_BackgroundColor);

    m_BigMonthView->SetAllowMultipleSelection(true);
    // Precedes the styles, which colour the Sunday column, and UpdateDate, which rebuilds the
    // grid.
    m_BigMonthView->SetUseSundaysAsWeekStart(m_UseSundayAsWeekStart);
    m_BigMonthView->SetDayNames(m_DayNames);
    m_BigMonthView->SetMonthNames(m_MonthNames);
    m_BigMonthView->SetTextStyles(m_NormalDayColor, m_SundayColor, m_CurrentDayColor, m_MultipleSelectorColor,
                                  m_BoldDaysFont, m_BoldWeekFont, m_UseSameColorsForDaysAndNames);
    m_BigMonthView->UpdateDate();
    if (m_InstructionText)
        m_InstructionText->SetText(m_BottomPromptText);
}

void IntervalCalendar::SetSelection(QDate minDate, QDate maxDate)
{
    // Checked here as well, because a view that has not started returns before its own check. A
    // reversed range leaves the stored dates untouched.
    BigMonthView::RequireOrdered(minDate, maxDate);
    m_MinDate = minDate;
    m_MaxDate = maxDate;
    m_BigMonthView->SetSelection(minDate, maxDate);
}

void IntervalCalendar::TranslateNames()
{
    const QLocale locale = ApplicationLocale();
    m_DayNames.clear();
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        m_DayNames.append(AsHeading(locale.standaloneDayName(day, QLocale::ShortFormat)));
    m_MonthNames.clear();
    for (int month = 1; month <= 12; ++month)
        m_MonthNames.append(AsHeading(locale.standaloneMonthName(month)));
}
