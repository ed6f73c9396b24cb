#include "foundation/store/Group.h"

#include "engine/platform/Edition.h"
#include "foundation/ICurrentUser.h"

namespace Quillon {
namespace {

constexpr const char* NoName = "НЕТ ИМЕНИ";

} // namespace

StoreColumns Group::Columns()
{
    return {{"dbId", &dbId},
            {"id", &id},
            {"school_id", &school_id},
            {"lesson_day", &lesson_day},
            {"lesson_time", &lesson_time},
            {"price", &price},
            {"dbCourse_start_date", &dbCourse_start_date},
            {"dbName", &dbName},
            {"dbTeacherId", &dbTeacherId}};
}

QString Group::Title() const
{
    if (dbName.isEmpty())
        return ServerTitle();
    return Edition::Current().isTestMode ? "(Local)" + dbName : dbName;
}

QString Group::GetDayOfWeek() const
{
    static const QStringList days{"Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота", "Воскресенье"};
    return days.value(qsizetype{lesson_day} - 1, "НЕ НАЗНАЧЕН");
}

QString Group::GetCourseType() const
{
    static const QHash<QString, QString> names{{"0", "Активная"}, {"1", "Кандидат"}, {"2", "Промо"}, {"3", "Интенсив"}};
    return names.value(course_type);
}

QString Group::ServerTitle() const
{
    return NoName;
}

QString GroupObjTitle::GetTitle() const
{
    for (const auto& name : {title.ru, title.ua, title.en, title.it, title.pl, title.by, title.md}) {
        if (name)
            return *name;
    }
    return NoName;
}

CacheGroup::CacheGroup(const Group& group)
{
    id = group.id;
    school_id = group.school_id;
    lesson_day = group.lesson_day;
    lesson_time = group.lesson_time;
    price = group.price;
    dbName = group.Title();
    dbTeacherId = ICurrentUser::Id();
}

} // namespace Quillon
