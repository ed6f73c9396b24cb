#include "foundation/store/QuorApp.h"

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/platform/Edition.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "foundation/ICurrentUser.h"
#include "foundation/log/DebugEx.h"
#include "foundation/log/LogHelper.h"
#include "foundation/store/StoreRoles.h"
#include "foundation/store/StringStore.h"
#include "foundation/text/Numbers.h"

using Quillon::CacheStudent;
using Quillon::Group;
using Quillon::GroupList;
using Quillon::Student;
using Quillon::StudentList;
using Quillon::StudentPtr;

namespace {

template <class Row>
using Rows = StoreConnection::Rows<Row>;

struct Memory
{
    StudentList guests;
    GroupList groups;
    std::optional<Rows<Quillon::CacheGroup>> cacheGroups;
    std::optional<Rows<CacheStudent>> cacheStudents;
    QHash<QString, QString> configs;
    bool _init = false;
    bool _inited = false;
    Lifetime lifetime;
};

Memory memory;

/// What was added while the table was being read is not among the rows yet, and stays behind them.
template <class Row>
void LoadList(Rows<Row>& list)
{
    QuorApp::db().Load<Row>([&list](const Rows<Row>& rows) { list.insert(list.begin(), rows.begin(), rows.end()); });
}

/// A roster fetched while the table was being read is newer, and stays.
template <class Row>
void LoadCache(std::optional<Rows<Row>>& cache)
{
    QuorApp::db().Load<Row>([&cache](Rows<Row> rows) {
        // A row id would make a cached group read as a local one.
        for (const auto& row : rows)
            row->dbId = 0;
        if (!cache)
            cache = std::move(rows);
    });
}

template <class Row, class Source>
void ReplaceCache(std::optional<Rows<Row>>& cache, const Rows<Source>& fetched)
{
    cache.emplace();
    for (const auto& item : fetched)
        cache->push_back(std::make_shared<Row>(*item));
    QuorApp::db().ReplaceAll<Row>(*cache);
}

template <class List, class Source, class Predicate>
List AppendIf(List list, const Source& source, Predicate predicate)
{
    std::copy_if(source.begin(), source.end(), std::back_inserter(list), predicate);
    return list;
}

bool IsOwn(const Quillon::GroupPtr& group)
{
    return group->dbTeacherId == ICurrentUser::Id();
}

template <class Predicate>
StudentPtr FindInClass(Predicate predicate)
{
    const auto* classList = Singleton<IClassList>::I();
    const StudentList students = classList ? classList->GetClassStudents() : StudentList();
    const auto found = std::find_if(students.begin(), students.end(), predicate);
    return found != students.end() ? *found : nullptr;
}

void FinishLoading(Rows<EkelintaStore> savedDevices, double startTime)
{
    auto* devices = Singleton<ISavedDevices>::I();
    if (devices) {
        devices->SetSavedDevices(std::move(savedDevices));
        devices->ScanSavedDevices();
    }
    DebugEx::Log("DB init: " + Numbers::Fixed(Time::Real() - startTime, 3));
    if (devices)
        devices->MigrateSavedDevices();
    memory._inited = true;
}

void InitDB()
{
    StoreConnection& db = QuorApp::db();
    db.Open(Platform::DataPath(QString(Edition::Current().productName).remove(u' ') + ".db"));
    if (Edition::Current().switches.IS_TEACHER_APP) {
        LoadList(memory.guests);
        LoadList(memory.groups);
        LoadCache(memory.cacheGroups);
        LoadCache(memory.cacheStudents);
    }
    db.Load<StringStore>([](const Rows<StringStore>& rows) {
        for (const auto& row : rows) {
            if (!memory.configs.contains(row->key))
                memory.configs.insert(row->key, row->value);
        }
    });
    db.Load<EkelintaStore>([start = Time::Real()](Rows<EkelintaStore> rows) { FinishLoading(std::move(rows), start); });
}

} // namespace

void QuorApp::Init()
{
    if (std::exchange(memory._init, true))
        return;
    Application::OnClosed().Subscribe(memory.lifetime, Unload);
    InitDB();
    LogHelper::Init();
}

void QuorApp::Close()
{
    db().Close();
}

void QuorApp::Unload()
{
    db().Reset();
    memory = {};
    memory.lifetime.Renew();
    AllStudents.reset();
    onlineStudents.clear();
}

bool QuorApp::IsLoaded()
{
    return memory._inited;
}

StoreConnection& QuorApp::db()
{
    static StoreConnection connection;
    return connection;
}

QString QuorApp::GetKey(const QString& key, const QString& defaultValue)
{
    return memory.configs.value(key, defaultValue);
}

void QuorApp::UpdateKey(const QString& key, const QString& value)
{
    memory.configs.insert(key, value);
    db().InsertOrReplace(std::make_shared<StringStore>(StringStore{key, value}));
}

void QuorApp::AddGroup(const QDateTime& course_start_date, int course_type, const QString& groupName, int lesson_day,
                       const QString& lesson_time, const QString& price, int school_id, Callback<bool> succes)
{
    const auto group = std::make_shared<Group>();
    group->dbTeacherId = ICurrentUser::Id();
    group->dbCourse_start_date = course_start_date;
    group->course_type = QString::number(course_type);
    group->dbName = groupName;
    group->lesson_day = lesson_day;
    group->lesson_time = lesson_time;
    group->price = Numbers::ParseFloat(QString(price).replace(u',', u'.')).value_or(0.0f);
    group->school_id = school_id;

    memory.groups.push_back(group);
    db().Insert(group, [group, succes = std::move(succes)](bool stored) {
        if (!stored)
            std::erase(memory.groups, group);
        succes(stored);
    });
}

GroupList QuorApp::GetWithGroups(GroupList groupList)
{
    return AppendIf(std::move(groupList), memory.groups, IsOwn);
}

void QuorApp::AddGuest(const Group& group, const QString& name)
{
    db().Insert(memory.guests.emplace_back(std::make_shared<Student>(group, name)));
}

void QuorApp::DeleteGuest(const StudentPtr& student)
{
    db().Delete(student, [student](bool deleted) {
        // What is still stored would come back at the next start.
        if (!deleted)
            return;
        // Guests who were never stored all have the row id 0.
        std::erase_if(memory.guests, [&](const StudentPtr& guest) {
            return guest == student || (student->dbId != 0 && guest->dbId == student->dbId);
        });
        if (auto* classList = Singleton<IClassList>::I())
            classList->RebuildClassRows();
    });
}

StudentList QuorApp::GetWithGuests(const Group& group, StudentList students)
{
    return AppendIf(std::move(students), memory.guests,
                    [&](const StudentPtr& guest) { return guest->groupId == group.GroupId(); });
}

void QuorApp::CacheGroup(const GroupList& groups)
{
    ReplaceCache(memory.cacheGroups, groups);
}

void QuorApp::CacheAllStudent(const StudentList& students)
{
    ReplaceCache(memory.cacheStudents, students);
}

GroupList QuorApp::GetGroupsFromCache()
{
    return memory.cacheGroups ? AppendIf(GroupList(), *memory.cacheGroups, IsOwn) : GroupList();
}

std::optional<StudentList> QuorApp::GetStudentFromCache(int groupId)
{
    if (!memory.cacheStudents || memory.cacheStudents->empty())
        return std::nullopt;
    return AppendIf(StudentList(), *memory.cacheStudents,
                    [&](const StudentPtr& student) { return student->courseId == groupId; });
}

int QuorApp::GetActiveStudentCount(const Group& group)
{
    if (!AllStudents)
        return static_cast<int>(GetStudentFromCache(group.GroupId()).value_or(StudentList()).size());
    return static_cast<int>(std::count_if(AllStudents->begin(), AllStudents->end(), [&](const StudentPtr& student) {
        return student->courseId == group.GroupId();
    }));
}

void QuorApp::ConnectStudent(int userId)
{
    onlineStudents.push_back(userId);
}

void QuorApp::ConnectStudents(const std::vector<int>& users)
{
    onlineStudents.insert(onlineStudents.end(), users.begin(), users.end());
}

void QuorApp::DisconnectStudent(int userId)
{
    if (const auto found = std::find(onlineStudents.begin(), onlineStudents.end(), userId);
        found != onlineStudents.end())
        onlineStudents.erase(found);
}

void QuorApp::ResetOnlineUsers()
{
    onlineStudents.clear();
}

bool QuorApp::CheckOnline(int userId)
{
    return std::find(onlineStudents.begin(), onlineStudents.end(), userId) != onlineStudents.end();
}

QString QuorApp::GetOnlineStatus(int userId)
{
    return CheckOnline(userId) ? "Online" : "Offline";
}

StudentPtr QuorApp::GetStudentByMac(const QString& mac)
{
    return FindInClass([&](const StudentPtr& student) { return student->Mac == mac; });
}

StudentPtr QuorApp::GetStudent(int userId)
{
    return FindInClass([&](const StudentPtr& student) { return student->UserId() == userId; });
}
