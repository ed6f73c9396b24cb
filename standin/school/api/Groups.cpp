/*
 * Lets a teacher list and add groups and see the students in them. Each handler has the backend
 * determine the teacher from the request, and apart from the offices, which are the same for all
 * teachers, the rows read or written are tied to that id. Both student lists come from one query,
 * whose filters are switched off by passing null.
 */
#include "standin/school/api/Router.h"

#include <QUrl>

namespace Standin {
namespace {

// With null for ?2 the test compares course_id with itself and lets each group through; with 5 it
// leaves group 5 alone. The status in ?3 works alike. A student without a group is not listed,
// whereas one without an account is, with an empty email.
constexpr auto StudentsOfTeacher = R"(
    SELECT users.id, first_name, last_name, coalesce(email, '') AS email, status, course_id
    FROM users JOIN groups ON groups.id = course_id LEFT JOIN accounts ON accounts.id = account_id
    WHERE teacher_id = ?1 AND coalesce(?2, course_id) = course_id AND coalesce(?3, status) = status
    ORDER BY first_name, last_name)";

Reply Groups(Backend& backend, const Request& request)
{
    // The student count covers only those of status 0, so it can be lower than the length of the
    // group's student list, which has no status filter. The school's id is sent under two names.
    return Reply::Envelope("list", backend.database.Rows(R"(
        SELECT id, title, teacher_id, school_id, school_id AS geo_id, lesson_day, lesson_time, course_type, price,
               topic, digit, (SELECT count(*) FROM users WHERE course_id = groups.id AND status = 0) AS numbers_student
        FROM groups WHERE teacher_id = ? ORDER BY id)",
                                                         {backend.Teacher(request)}));
}

Reply AddGroup(Backend& backend, const Request& request)
{
    const int teacher = backend.Teacher(request);
    const QString name = request.Field("groupName");
    // Blanks alone do not make a name, but a name that passes is not trimmed.
    if (name.trimmed().isEmpty())
        throw Refusal::BadField("groupName");
    // An empty price is stored as 0, while other text has to parse as a decimal. A school_id that
    // is no number becomes 0 without a refusal.
    const qint64 id =
        backend.database.Insert("groups", {{"teacher_id", teacher},
                                           {"title", JsonText(name.toStdString()).toStdString()},
                                           {"school_id", request.Field("school_id").toInt()},
                                           {"lesson_day", request.Number("lesson_day", 0, 7)},
                                           {"lesson_time", request.Field("lesson_time").toStdString()},
                                           {"course_type", request.Field("course_type").toStdString()},
                                           {"price", request.Field("price").isEmpty() ? 0 : request.Decimal("price")}});
    return Reply::Envelope("results", {{"id", id}});
}

Reply StudentsOfGroup(Backend& backend, const Request& request)
{
    const int teacher = backend.Teacher(request);
    // In "panel/groups/12/students" section 2 is "12" and section 3 "students". The route takes
    // whatever follows "panel/groups/", so the rest of the path is checked here. Another teacher's
    // group gets the same 404 as one that does not exist.
    const int group = request.path.section('/', 2, 2).toInt();
    if (request.path.section('/', 3) != "students" ||
        !backend.database.Number("SELECT count(*) FROM groups WHERE id = ? AND teacher_id = ?", {group, teacher}))
        throw Refusal(404, "Group not found");
    return Reply::Envelope("list", backend.database.Rows(StudentsOfTeacher, {teacher, group, nullptr}));
}

Reply AllStudents(Backend& backend, const Request& request)
{
    const int teacher = backend.Teacher(request);
    // The filter is JSON, percent-encoded and then put into Base64.
    const QByteArray filter = QByteArray::fromPercentEncoding(QByteArray::fromBase64(request.Field("filter").toUtf8()));
    // The detour through text keeps a status of 0, which is a real filter, apart from an empty
    // one, which becomes null and selects students of any status.
    const QString status = TextOf(MemberOf(ParseJson(filter), "status"));
    const Json wanted = status.isEmpty() ? Json() : Json(status.toInt());
    return Reply::Envelope("list", backend.database.Rows(StudentsOfTeacher, {teacher, nullptr, wanted}));
}

Reply Offices(Backend& backend, const Request& request)
{
    // Called for its check of the caller alone; the list does not depend on the teacher.
    backend.Teacher(request);
    return Reply::Envelope("list", backend.database.Rows("SELECT geo_id, title FROM offices ORDER BY geo_id"));
}

} // namespace

void AddGroupRoutes(Router& router)
{
    router.Add("GET", "panel/groups", Groups);
    router.Add("POST", "panel/groups", AddGroup);
    router.Add("GET", "panel/groups/*", StudentsOfGroup);
    router.Add("GET", "panel/students", AllStudents);
    router.Add("GET", "panel/offices/", Offices);
}

} // namespace Standin
