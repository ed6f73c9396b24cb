#pragma once

#include "engine/core/Callback.h"
#include "foundation/store/Group.h"
#include "foundation/store/StoreConnection.h"
#include "foundation/store/Student.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// The local store: configuration keys, saved devices and, in the teacher's edition, local groups, guests and offline
/// rosters. It is loaded once and served from memory; changes reach the file in the background. Main thread only.
class QuorApp
{
public:
    /// Starts loading, and the log. Later calls do nothing.
    static void Init();
    /// Finishes the writes that are waiting and closes the file.
    static void Close();
    /// Closes the file and forgets what is in memory, as the end of the process does.
    static void Unload();
    /// The store's turn in each frame; all its work is driven by the connection.
    static void Update() {}
    static bool IsLoaded();

    /// The connection, through which the device registry writes its own table.
    static StoreConnection& db();

    /// Stored keys read as their default until loading has finished.
    static QString GetKey(const QString& key, const QString& defaultValue = {});
    static void UpdateKey(const QString& key, const QString& value);

    /// A group that cannot be stored is dropped again, and `succes` gets false.
    static void AddGroup(const QDateTime& course_start_date, int course_type, const QString& groupName, int lesson_day,
                         const QString& lesson_time, const QString& price, int school_id, Callback<bool> succes);
    /// The given groups, then the signed-in teacher's local ones.
    static Quillon::GroupList GetWithGroups(Quillon::GroupList groupList = {});
    /// The guest is listed at once; its `UserId` is 0 until it has been stored.
    static void AddGuest(const Quillon::Group& group, const QString& name);
    static void DeleteGuest(const Quillon::StudentPtr& student);
    /// The given students, then the group's guests.
    static Quillon::StudentList GetWithGuests(const Quillon::Group& group, Quillon::StudentList students = {});

    static void CacheGroup(const Quillon::GroupList& groups);
    static void CacheAllStudent(const Quillon::StudentList& students);
    static Quillon::GroupList GetGroupsFromCache();
    /// Absent when no student at all is cached.
    static std::optional<Quillon::StudentList> GetStudentFromCache(int groupId);
    static int GetActiveStudentCount(const Quillon::Group& group);

    static void ConnectStudent(int userId);
    static void ConnectStudents(const std::vector<int>& users);
    /// Takes back one connection; a student who connected twice stays online.
    static void DisconnectStudent(int userId);
    static void ResetOnlineUsers();
    static bool CheckOnline(int userId);
    static QString GetOnlineStatus(int userId);

    /// From the class list that the teacher has open; null when there is no such student.
    static Quillon::StudentPtr GetStudentByMac(const QString& mac);
    static Quillon::StudentPtr GetStudent(int userId);

    /// All students of the signed-in teacher, once the server has sent them.
    static inline std::optional<Quillon::StudentList> AllStudents;
    static inline std::vector<int> onlineStudents;
};
