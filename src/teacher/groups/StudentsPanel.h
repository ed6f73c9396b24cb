#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/store/Student.h"
#include "teacher/screens/PagePanel.h"

namespace Quillon {

/// The pupils whom the server lists for a group.
class StudentsPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, heading)
    SCENE_REF(Button, backButton)
    SCENE_TEMPLATE(studPref)
    SCENE_OBJECT(content)

public:
    /// A local group has none, and nothing is asked.
    void GetStudents(int idGroup);
    void Close() override;

    static inline QString groupName;
    StudentList students;

protected:
    void OnCreate() override;

private:
    void BuildRows(const std::optional<StudentList>& loaded);

    /// Owns the reply that is due.
    Lifetime _request;
};

} // namespace Quillon
