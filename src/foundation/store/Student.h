#pragma once

#include "foundation/json/Json.h"
#include "foundation/store/StoreColumn.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quillon {

struct Group;

struct DaysStat
{
    QString value;

    JSON_RECORD(DaysStat, value)
};

struct StatusHistory
{
    QDateTime date;
    int status = 0;

    JSON_RECORD(StatusHistory, date, status)
};

/// A pupil of a group: a record from the server, or a row of the local store for a guest added on this device.
struct Student
{
    static constexpr const char* TableName = "Student";
    StoreColumns Columns();

    Student() = default;
    /// Makes a guest of the group.
    Student(const Group& group, QString name);

    /// Negative for a guest.
    int UserId() const { return isGuest ? -dbId : id; }
    QString GetName() const;

    int course_id() const { return courseId; }
    /// Moving on from one course to another changes `groupId` too; the first assignment does not.
    void set_course_id(int value);

    int id = 0;
    QString email;
    QString percent;
    std::optional<DaysStat> days_stat;
    int status = 0;
    std::vector<StatusHistory> status_history;
    int key = 0;
    bool IsInClass = false;
    int courseId = 0;

    int dbId = 0;
    QString first_name;
    QString last_name;
    bool isGuest = false;
    int groupId = 0;
    QString Mac;

    JSON_RECORD(Student, id, email, percent, days_stat, status, status_history, key, IsInClass, courseId, first_name,
                last_name, groupId, Mac)
};

/// What is kept of a server's pupil for working offline.
struct CacheStudent : Student
{
    static constexpr const char* TableName = "CacheStudent";
    StoreColumns Columns();

    CacheStudent() = default;
    explicit CacheStudent(const Student& student);

    int dbTeacherId = 0;
};

using StudentPtr = std::shared_ptr<Student>;
using StudentList = std::vector<StudentPtr>;

/// The listed members, and "course_id".
void from_json(const Json& json, Student& student);

} // namespace Quillon
