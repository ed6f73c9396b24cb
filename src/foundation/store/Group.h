#pragma once

#include "foundation/json/Json.h"
#include "foundation/store/StoreColumn.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quillon {

struct GeoNames
{
    QString ru, en, ua;

    JSON_RECORD(GeoNames, ru, en, ua)
};

/// A group's name in each of the school's languages.
struct Title
{
    std::optional<QString> ru, ua, en, it, pl, by, md;

    JSON_RECORD(Title, ru, ua, en, it, pl, by, md)
};

/// A teacher's group: a record from the server, or a row of the local store for a group made on this device.
struct Group
{
    static constexpr const char* TableName = "Group";
    StoreColumns Columns();

    Group() = default;
    Group(const Group&) = default;
    Group& operator=(const Group&) = default;
    virtual ~Group() = default;

    /// Negative for a local group.
    int GroupId() const { return dbId > 0 ? -dbId : id; }
    QString Title() const;
    QString GetDayOfWeek() const;
    /// Empty for an unknown type.
    QString GetCourseType() const;

    int id = 0;
    QDateTime created;
    QDateTime updated;
    QString digit;
    int teacher_id = 0;
    QString gather;
    QString lesson_time_add;
    int geo_id = 0;
    Json note;
    QString age;
    QString topic;
    GeoNames geo_names;
    int geo_city_id = 0;
    int key = 0;
    QString topic_group;
    int numbers_student = 0;
    quint64 course_start_date = 0;
    int lessonMinutes = 0;
    QString course_type;
    int school_id = 0;
    /// 1 is Monday, 7 Sunday.
    int lesson_day = 0;
    QString lesson_time;
    float price = 0.0f;

    QDateTime dbCourse_start_date;
    int dbId = 0;
    QString dbName;
    int dbTeacherId = 0;

    // The members that make a group local are never taken from a server.
    JSON_RECORD(Group, id, created, updated, digit, teacher_id, gather, lesson_time_add, geo_id, note, age, topic,
                geo_names, geo_city_id, key, topic_group, numbers_student, course_start_date, lessonMinutes,
                course_type, school_id, lesson_day, lesson_time, price)

protected:
    virtual QString ServerTitle() const;
};

/// A group whose title the server sent as a text.
struct GroupStrTitle : Group
{
    QString title;

    JSON_DERIVED_RECORD(GroupStrTitle, Group, title)

protected:
    QString ServerTitle() const override { return title; }
};

/// A group whose title the server sent in several languages.
struct GroupObjTitle : Group
{
    QString GetTitle() const;

    Quillon::Title title;

    JSON_DERIVED_RECORD(GroupObjTitle, Group, title)

protected:
    QString ServerTitle() const override { return GetTitle(); }
};

/// What is kept of a server's group for working offline.
struct CacheGroup : Group
{
    static constexpr const char* TableName = "CacheGroup";

    CacheGroup() = default;
    explicit CacheGroup(const Group& group);
};

using GroupPtr = std::shared_ptr<Group>;
using GroupList = std::vector<GroupPtr>;

} // namespace Quillon
