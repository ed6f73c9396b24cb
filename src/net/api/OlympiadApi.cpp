#include "net/api/OlympiadApi.h"

#include "foundation/text/Numbers.h"
#include "net/rest/ApiHelper.h"
#include "net/testing/TestHelper.h"

namespace Api {
namespace {

// The server expects the double slash that this makes with its base address.
constexpr const char* StatPath = "/panel/olympiad/stat";

} // namespace

void OlympiadApi::WriteStat(int levelId, int correctAnswers, float playTime, Reply<PayloadBase> callback)
{
    if (TestHelper::IsTestMode()) {
        callback(std::nullopt);
        return;
    }
    Form form;
    form.Add("level_id", levelId).Add("answer_correct", correctAnswers).Add("play_time", Numbers::Fixed(playTime, 4));
    ApiHelper::Post(StatPath, form, std::move(callback), "results");
}

void OlympiadApi::GetStat(int olympicId, Reply<OlympicStatisticsRequest> callback)
{
    ApiHelper::Get(QString("%1?level_id=%2").arg(StatPath).arg(olympicId), std::move(callback));
}

} // namespace Api
