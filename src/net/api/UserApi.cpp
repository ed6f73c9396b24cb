#include "net/api/UserApi.h"

#include "engine/platform/Settings.h"
#include "foundation/store/QuorApp.h"
#include "net/rest/ApiHelper.h"
#include "net/rest/ApiRoles.h"

namespace Api {
namespace {

void GetDatedStatistics(const QString& method, Reply<std::vector<Statistic>> callback)
{
    const auto keepDated = [callback](std::optional<std::vector<Statistic>> records) {
        if (records)
            std::erase_if(*records, [](const Statistic& record) { return !record.GetDate(); });
        callback(std::move(records));
    };
    ApiHelper::Get<std::vector<Statistic>>(method, {Owner::Process(), keepDated}, "statistic");
}

} // namespace

void UserApi::GetStat(Reply<std::vector<Statistic>> callback)
{
    GetDatedStatistics("panel/user/stat", std::move(callback));
}

void UserApi::GetSimulatorStat(Reply<std::vector<Statistic>> callback)
{
    GetDatedStatistics("panel/user/stat/simulator", std::move(callback));
}

void UserApi::GetCards(Reply<std::vector<CardResponse>> callback)
{
    ApiHelper::Get("panel/user/arcard", std::move(callback), "cardResponse");
}

void UserApi::GetAwards(Reply<Awards> callback)
{
    ApiHelper::Get("panel/awards", std::move(callback));
}

void UserApi::GetMessage(Reply<QString> callback)
{
    ApiHelper::Get("panel/groups/getmessage", std::move(callback), "message");
}

void UserApi::GetLastTopic(Reply<AccessStatus> callback)
{
    ApiHelper::Get("panel/students/last-topic", std::move(callback));
}

void UserApi::AddGroup(const QString& course_start_date, int course_type, const QString& groupName, int lesson_day,
                       const QString& lesson_time, const QString& price, int school_id, Reply<PayloadBase> callback)
{
    const Form form{{"addGroup", "true"},
                    {"course_start_date", course_start_date},
                    {"course_type", QString::number(course_type)},
                    {"groupName", groupName},
                    {"lesson_day", QString::number(lesson_day)},
                    {"lesson_time", lesson_time},
                    {"price", price},
                    {"school_id", QString::number(school_id)}};
    ApiHelper::Post("panel/groups", form, std::move(callback), "results");
}

void UserApi::GetGroups(Reply<Quillon::GroupList> callback)
{
    if (IsOffline())
        callback(QuorApp::GetGroupsFromCache());
    else
        ApiHelper::Get("panel/groups?size=9999", std::move(callback), "list", {.converter = Converter::Group});
}

void UserApi::GetStudents(int groupId, Reply<Quillon::StudentList> callback)
{
    const QString method = "panel/groups/%1/students?page=0&size=9999&orderBy=null&order=null";
    if (IsOffline())
        callback(QuorApp::GetStudentFromCache(groupId));
    else
        ApiHelper::Get(method.arg(groupId), std::move(callback), "list");
}

void UserApi::GetAllStudents(Reply<Quillon::StudentList> callback)
{
    // The filter is {"status":"0"}, percent-encoded and then in Base64.
    const QString method = "panel/students?page=0&size=999999&orderBy=null&order=null"
                           "&filter=JTdCJTIyc3RhdHVzJTIyJTNBJTIyMCUyMiU3RA";
    if (IsOffline())
        callback(std::nullopt);
    else
        ApiHelper::Get(method, std::move(callback), "list");
}

void UserApi::GetOffices(Reply<std::vector<Office>> callback)
{
    ApiHelper::Get("panel/offices/?size=999", std::move(callback), "list");
}

void UserApi::GetDedAsset(Reply<AssetBundleUrlResponse> callback)
{
    ApiHelper::Post(Settings::Get().bundlePath + "/getDedAsset", Form().Add("platform", 1), std::move(callback), {},
                    {.target = RequestTarget::None});
}

} // namespace Api
