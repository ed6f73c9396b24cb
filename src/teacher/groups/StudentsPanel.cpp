/*
 * Requests a group's pupils and lists them in rows. The caller sets the static `groupName` before
 * GetStudents, which shows it as the heading. Close removes the rows, as GetStudents does not.
 */
#include "teacher/groups/StudentsPanel.h"

#include "app/scenes/GameHelper.h"
#include "engine/helpers/TransformEx.h"
#include "net/api/UserApi.h"
#include "teacher/groups/GroupsPanel.h"
#include "teacher/groups/UIStudent.h"
#include "teacher/screens/QuorUIManager.h"
#include "teacher/screens/Rows.h"

namespace Quillon {

void StudentsPanel::OnCreate()
{
    backButton->onClick.Subscribe(this, [] { QuorUIManager::I()->OpenPanel<GroupsPanel>(true); });
}

void StudentsPanel::GetStudents(int idGroup)
{
    heading->SetText(groupName);
    students.clear();
    if (idGroup >= 0)
        UserApi::GetStudents(idGroup, {_request, [this](const std::optional<StudentList>& list) { BuildRows(list); }});
}

void StudentsPanel::BuildRows(const std::optional<StudentList>& loaded)
{
    students = loaded.value_or(StudentList());
    // Rows are numbered without gaps, since pupils with another status are skipped; `students`
    // still holds them.
    int number = 0;
    for (const StudentPtr& student : students) {
        if (student->status == 0)
            AddRow<UIStudent>(studPref, content)->SetStudent(student, ++number);
    }
    GameHelper::UpdateTextLanguage(content);
}

void StudentsPanel::Close()
{
    // Renewing the lifetime drops a reply still due, which would otherwise add rows to a closed
    // panel.
    _request.Renew();
    TransformEx::DestroyAllChildren(content);
    Panel::Close();
}

} // namespace Quillon
