/*
 * Fills in the two locally stored kinds of pupil, a group's guest and a teacher's offline copy,
 * and names their columns.
 */
#include "foundation/store/Student.h"

#include "foundation/ICurrentUser.h"
#include "foundation/store/Group.h"

namespace Quillon {

Student::Student(const Group& group, QString name)
    : first_name(std::move(name)), isGuest(true), groupId(group.GroupId())
{}

StoreColumns Student::Columns()
{
    // The columns point at this object's own members, so the list must not outlive it.
    return {{"dbId", &dbId},       {"id", &id},           {"first_name", &first_name}, {"last_name", &last_name},
            {"isGuest", &isGuest}, {"groupId", &groupId}, {"course_id", &courseId},    {"Mac", &Mac}};
}

QString Student::GetName() const
{
    return last_name.isEmpty() ? first_name : first_name + " " + last_name;
}

void Student::set_course_id(int value)
{
    // Tests the old course, so it must precede the assignment: from 0 to 5 leaves groupId alone,
    // then 5 to 7 makes it 7.
    if (courseId > 0)
        groupId = value;
    courseId = value;
}

CacheStudent::CacheStudent(const Student& student) : dbTeacherId(ICurrentUser::Id())
{
    id = student.id;
    first_name = student.first_name;
    last_name = student.last_name;
    set_course_id(student.courseId);
}

StoreColumns CacheStudent::Columns()
{
    StoreColumns columns = Student::Columns();
    columns.push_back({"dbTeacherId", &dbTeacherId});
    return columns;
}

void from_json(const Json& json, Student& student)
{
    // Goes first, because the setter below looks at the courseId read here and may overwrite
    // groupId.
    student.ReadOwnMembers(json);
    if (const auto course = JsonEx::As<int>(JsonEx::Member(json, "course_id")))
        student.set_course_id(*course);
}

} // namespace Quillon
