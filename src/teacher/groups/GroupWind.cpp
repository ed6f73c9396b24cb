/*
 * Fills the group form, either with blank defaults or with a group's values, and hands its
 * contents to QuorApp for saving. Init installs the options and clears the fields, so SetValues
 * has to come after it. Offices arrive later through a callback, and the outcome of saving comes
 * back to OnGroupSave. Several drop-downs begin with a prompt, which shifts their positions by one
 * against the stored values.
 */
#include "teacher/groups/GroupWind.h"

#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "foundation/log/DebugEx.h"
#include "foundation/store/QuorApp.h"
#include "foundation/text/Numbers.h"
#include "net/api/UserApi.h"
#include "teacher/signin/AuthPage.h"
#include "ui/calendar/BigMonthView.h"

namespace Quillon {
namespace {

// `last` is included when a step lands on it: 50 by 10 gives 00, 10, 20, 30, 40 and 50.
QStringList TwoDigitNumbers(int last, int step)
{
    QStringList numbers;
    for (int number = 0; number <= last; number += step)
        numbers << Numbers::Format(number, "00");
    return numbers;
}

void Offer(Dropdown* dropdown, const QStringList& options)
{
    dropdown->SetOptions(options);
    dropdown->SetValue(0);
}

/// A server's group may have a value that the form does not offer, which is then added.
void Choose(Dropdown* dropdown, const QString& option)
{
    if (!dropdown->Options().contains(option))
        dropdown->SetOptions(dropdown->Options() + QStringList{option});
    dropdown->SetValue(static_cast<int>(dropdown->Options().indexOf(option)));
}

} // namespace

void GroupWind::Init(GroupWindMode mode)
{
    // The list holds just its prompt until the server replies.
    UpdateOffices(std::nullopt);
    UserApi::GetOffices({this, &GroupWind::UpdateOffices});
    SetEditing(mode == GroupWindMode::Edit);
    Reset();
    // Reset has to come first, because ResetFields chooses among the options that it installs.
    ResetFields();
    inputValidator->Reset();
    intervalCalendar->m_BigMonthView->SetDate(Time::Calendar().date());
    UpdateDate();
}

void GroupWind::UpdateDate()
{
    _currentDate = intervalCalendar->m_BigMonthView->FirstDateOfSelection();
    startDateInputField->SetText(_currentDate.toString("dd.MM.yyyy"));
}

// No value, as when Init calls this, counts as an empty list. The order of `cachedOffices` must
// match the options, since SaveChanges finds the office by its position.
void GroupWind::UpdateOffices(const std::optional<std::vector<Office>>& offices)
{
    cachedOffices = offices.value_or(std::vector<Office>());
    QStringList options{"Выберите офис"};
    for (const Office& office : cachedOffices)
        options << office.GetGeoTitle();
    Offer(officeDropdown, options);
}

void GroupWind::Reset()
{
    Offer(dayWeekDrop,
          {"День недели", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота", "Воскресенье"});
    Offer(hoursDrop, TwoDigitNumbers(22, 1));
    Offer(minutesDrop, TwoDigitNumbers(50, 10));
    Offer(timeDrop, {"20м", "30м", "40м", "50m", "60m"});
    Offer(typeGroupDrop,
          {"Выберите статус", "Активная", "Кандидат", "Промо", "Летний интенсив", "Бинго", "Кубик", "Онлайн"});
    Offer(digitsDrop, {"1", "2", "3", "4", "5"});
    Offer(ageDrop, {"Возраст группы", "Младшие", "Старшие", "55+"});
}

void GroupWind::SetValues(const Group& group)
{
    Reset();
    titleInp->SetText(group.Title());
    themeInp->SetText(group.topic);
    // A day that is not among the options gives -1, which is raised to 0, the prompt.
    dayWeekDrop->SetValue(std::max<int>(0, static_cast<int>(dayWeekDrop->Options().indexOf(group.GetDayOfWeek()))));
    DebugEx::Log(QString::number(dayWeekDrop->Value()));
    if (!group.lesson_time.isEmpty()) {
        // "18:45" is split into "18" and "45". The form offers minutes in steps of ten, so Choose
        // adds 45 to the list. Without a time, both lists stay at their first option.
        Choose(hoursDrop, group.lesson_time.section(':', 0, 0));
        if (group.lesson_time.contains(':'))
            Choose(minutesDrop, group.lesson_time.section(':', 1, 1));
    }
    // Position 0 is the prompt, so a course type of "0" is shown at position 1. SaveChanges takes
    // the 1 off again, and the prompt itself is saved as -1.
    typeGroupDrop->SetValue(group.GetCourseType().isEmpty() ? 0 : group.course_type.toInt() + 1);
    Choose(digitsDrop, group.digit == "0" ? QString() : group.digit);
}

void GroupWind::SaveChanges()
{
    if (!inputValidator->Validate())
        return;
    const int office = officeDropdown->Value();
    QuorApp::AddGroup(_currentDate.startOfDay(), typeGroupDrop->Value() - 1, nameInputField->Text(),
                      dayWeekDrop->Value(), hoursDrop->Text() + ':' + minutesDrop->Text(), priceInputField->Text(),
                      office > 0 ? cachedOffices.at(office - 1).geo_id : 0, {this, &GroupWind::OnGroupSave});
    DebugEx::Log("Save changes");
}

void GroupWind::ResetFields()
{
    // Position 1 is the first real status, so a new group starts with that and not with the
    // prompt.
    typeGroupDrop->SetValue(1);
    nameInputField->SetText({});
    priceInputField->SetText({});
    for (Dropdown* dropdown : {hoursDrop, minutesDrop, dayWeekDrop, ageDrop, officeDropdown})
        dropdown->SetValue(0);
}

void GroupWind::OnGroupSave(bool ok)
{
    // A group that could not be stored keeps what was typed, so that it can be saved again.
    if (!ok) {
        Session::ShowMessage("error_request");
        return;
    }
    ResetFields();
    AuthPage::GetGroups();
    Close();
}

} // namespace Quillon
