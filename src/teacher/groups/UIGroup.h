#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "foundation/store/Group.h"

namespace Quillon {

/// One group, and the way into its lesson.
class UIGroup : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Lesson lengths in minutes.
    SCENE_REF(Dropdown, lessonDropdown)
    SCENE_REF(Button, startLessonBtn)
    SCENE_REF(Button, editStudents)
    SCENE_REF(Button, editGroupBtn)
    SCENE_REF(Button, showStatBtn)
    SCENE_REF(Label, textGroupHeader)
    SCENE_REF(Label, textCalendar)
    SCENE_REF(Label, textTime)
    SCENE_REF(Label, textStudents)

public:
    void SetGroup(const GroupPtr& item);
    void UpdateStudentsCount();
    void UpdateLessonTime();

    /// Shows the class list, and joins the group's channel.
    void OpenLesson();
    void OpenStudentsList(int groupId);
    static void OpenStatPanel();
    void EditGroup();

    GroupPtr group;
};

} // namespace Quillon
