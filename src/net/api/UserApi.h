#pragma once

#include "foundation/store/Group.h"
#include "foundation/store/Student.h"
#include "net/records/AccessStatus.h"
#include "net/records/AssetBundleUrlResponse.h"
#include "net/records/Awards.h"
#include "net/records/Envelope.h"
#include "net/records/Office.h"
#include "net/records/Statistic.h"
#include "net/rest/Reply.h"

namespace Api {

/// What the new server knows about the signed-in pupil or teacher.
class UserApi
{
public:
    /// Both leave out records whose date cannot be read.
    static void GetStat(Reply<std::vector<Statistic>> callback);
    static void GetSimulatorStat(Reply<std::vector<Statistic>> callback);
    static void GetCards(Reply<std::vector<CardResponse>> callback);
    static void GetAwards(Reply<Awards> callback);
    static void GetMessage(Reply<QString> callback);
    static void GetLastTopic(Reply<AccessStatus> callback);

    static void AddGroup(const QString& course_start_date, int course_type, const QString& groupName, int lesson_day,
                         const QString& lesson_time, const QString& price, int school_id, Reply<PayloadBase> callback);
    /// Offline, these two answer from the local store.
    static void GetGroups(Reply<Quillon::GroupList> callback);
    static void GetStudents(int groupId, Reply<Quillon::StudentList> callback);
    /// The active ones; nothing when offline.
    static void GetAllStudents(Reply<Quillon::StudentList> callback);
    static void GetOffices(Reply<std::vector<Office>> callback);

    static void GetDedAsset(Reply<AssetBundleUrlResponse> callback);
};

} // namespace Api

using Api::UserApi;
