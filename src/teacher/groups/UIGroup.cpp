/*
 * Shows one group as a row and opens its lesson, pupils, statistics or form from the row's
 * buttons. SetGroup must supply a group first, because the other methods dereference it. Each
 * action opens its screen and then passes the group's data to it.
 */
#include "teacher/groups/UIGroup.h"

#include "foundation/log/DebugEx.h"
#include "foundation/store/QuorApp.h"
#include "teacher/groups/GroupWind.h"
#include "teacher/groups/StatPanel.h"
#include "teacher/groups/StudentsPanel.h"
#include "teacher/lesson/LessonPage.h"
#include "teacher/lesson/PreGamePanel.h"
#include "teacher/screens/QuorUIManager.h"
#include "teacher/socket/WSApi.h"
#include "ui/inputs/UIEx.h"

namespace Quillon {

void UIGroup::SetGroup(const GroupPtr& item)
{
    group = item;
    // Without a group the buttons get no handlers, so a click cannot reach a null pointer.
    if (!group)
        return;
    textGroupHeader->SetText(group->Title());
    textCalendar->SetText(group->GetDayOfWeek());
    textTime->SetText(group->lesson_time);
    UpdateStudentsCount();

    editStudents->onClick.Subscribe(this, [this] { OpenStudentsList(group->GroupId()); });
    startLessonBtn->onClick.Subscribe(this, &UIGroup::OpenLesson);
    editGroupBtn->onClick.Subscribe(this, &UIGroup::EditGroup);
    showStatBtn->onClick.Subscribe(this, OpenStatPanel);
}

void UIGroup::UpdateStudentsCount()
{
    const auto guests = std::ssize(QuorApp::GetWithGuests(*group));
    textStudents->SetText(QString::number(QuorApp::GetActiveStudentCount(*group) + guests));
}

void UIGroup::UpdateLessonTime()
{
    group->lessonMinutes = UIEx::SelectedInt(lessonDropdown);
}

void UIGroup::OpenLesson()
{
    // The chosen length is written to the group before the lesson's panel receives it.
    UpdateLessonTime();
    QuorUIManager& screens = *QuorUIManager::I();
    screens.SetLastPanel(nullptr);
    screens.SetLastActiveToggle(nullptr);
    screens.OpenPage<LessonPage>(true);
    screens.GetPanel<PreGamePanel>()->UpdateStudents(group);
    UtilsApi::wsApi().ConnectToGroup("teach", group->GroupId());
}

void UIGroup::OpenStudentsList(int groupId)
{
    DebugEx::Log(QString::number(groupId));
    auto* panel = QuorUIManager::I()->OpenPanel<StudentsPanel>(true);
    // GetStudents reads this name for its heading, so it has to be set first.
    StudentsPanel::groupName = textGroupHeader->Text();
    panel->GetStudents(groupId);
}

void UIGroup::OpenStatPanel()
{
    QuorUIManager::I()->OpenPanel<StatPanel>(true);
}

void UIGroup::EditGroup()
{
    auto* window = QuorUIManager::I()->OpenWindow<GroupWind>(true);
    // Init clears the form, so the group's values must follow it.
    window->Init(GroupWindMode::Edit);
    window->SetValues(*group);
}

} // namespace Quillon
