/*
 * Fills the window's labels for a pupil. The group's name is the one last stored in
 * StudentsPanel::groupName, not one looked up through the pupil.
 */
#include "teacher/groups/StudentWind.h"

#include "app/session/Session.h"
#include "teacher/groups/StudentsPanel.h"

namespace Quillon {

void StudentWind::SetValues(const Student& st, const QString& stat)
{
    studName->SetText(st.first_name + ' ' + st.last_name);
    group->SetText(StudentsPanel::groupName);
    teacher->SetText(Session::I()->UserName);
    gmail->SetText(st.email);
    status->SetText(stat);
}

} // namespace Quillon
