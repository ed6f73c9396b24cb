#include "net/api/HomeworkApi.h"

#include "engine/core/Singleton.h"
#include "foundation/text/Numbers.h"
#include "net/records/AccessStatus.h"
#include "net/records/Commits.h"
#include "net/records/HomeworkList.h"
#include "net/rest/ApiHelper.h"
#include "net/rest/ApiRoles.h"
#include "net/rest/ApiUtils.h"
#include "net/saves/SaveManager.h"
#include "net/testing/TestHelper.h"

namespace Api {
namespace {

using ApiUtils::ToBoolString;

constexpr const char* ListPath = "panel/homework/student";
constexpr const char* SequencePath = "panel/homework/getSequance";

enum class TaskType { Homework = 1, Simulator = 2 };

/// Free play has no assignment to echo, so its settings are spelled out after what `form` already holds.
void AddSimulatorOptions(Form& form, const Homework& settings)
{
    form.Add("eabacus", ToBoolString(settings.eabacus))
        .Add("inline", ToBoolString(settings.inline_))
        .Add("symmetric", ToBoolString(settings.symmetric))
        .Add("rounding", ToBoolString(settings.rounding))
        .Add("base", settings.base);
}

void Commit(Form form, TaskType type, bool success)
{
    form.Set("task_type", QString::number(static_cast<int>(type))).Set("success", ToBoolString(success));
    ApiHelper::Post<QString>("panel/homework/commit-seq", form, {}, "results");
}

bool IsLastOfItsDay(const Homework& done, std::vector<Homework> list)
{
    std::erase_if(list, [&](const Homework& other) { return other.id == done.id; });
    return list.empty() || std::ranges::min(list, {}, &Homework::order).GetDateString() != done.GetDateString();
}

void Upload(const Homework& homework, const QString& results, const std::optional<std::vector<Homework>>& list,
            const Reply<PayloadBase>& callback)
{
    const bool listed = list && std::ranges::find(*list, homework.id, &Homework::id) != list->end();
    if (!listed && !TestHelper::IsTestMode()) {
        callback(std::nullopt);
        return;
    }

    const bool endsDay = list && IsLastOfItsDay(homework, *list);
    const auto onReply = [endsDay, callback](std::optional<PayloadBase> reply) {
        if (reply && endsDay)
            HomeworkApi::CompleteDay = true;
        callback(std::move(reply));
    };
    Form form;
    form.Add("homework_id", homework.id).Add("results", results).Add("transactionKey", ApiHelper::TransactionKey());
    ApiHelper::Post<PayloadBase>(ListPath, form, {Owner::Process(), onReply}, "results");
}

} // namespace

void HomeworkApi::Get(Reply<std::vector<Homework>> callback)
{
    const auto onList = [callback](const std::optional<HomeworkList>& list) {
        callback(list ? list->results : std::nullopt);
    };
    ApiHelper::GetAndJson<HomeworkList>(ListPath, {Owner::Process(), onList});
}

void HomeworkApi::GetCycleInfo(Reply<CycleInfo> callback)
{
    ApiHelper::Get("panel/student/cycleinfo", std::move(callback));
}

void HomeworkApi::GetSequence(const Homework& homework, Reply<GameSequence> callback)
{
    const Form form = homework.GetJsonDictionary().AddIfAbsent("symmetry", ToBoolString(homework.symmetric));
    ApiHelper::Post(SequencePath, form, std::move(callback), "results");
}

void HomeworkApi::GetMultSequence(const Homework& homework, Reply<QString> callback)
{
    const Form form = homework.GetJsonDictionary().AddIfAbsent("allowed_multipliers", homework.GetAllowedMultipliers());
    ApiHelper::Post(SequencePath, form, std::move(callback), "results");
}

void HomeworkApi::GetStat(const Homework& homework, Reply<GameSequence> callback)
{
    const Form form{{"user_id", QString::number(homework.user_id)},
                    {"game_type", homework.game_type},
                    {"width", QString::number(homework.width)},
                    {"game_topic", homework.game_topic}};
    ApiHelper::Post(SequencePath, form, std::move(callback), "results");
}

void HomeworkApi::CommitHomeworkGameSeq(const GameSequence& sequence, bool success)
{
    if (sequence.gameType == GameType::Mult)
        CommitHomeworkMultSeq(sequence, success);
    else
        CommitHomeworkSeq(sequence, success);
}

void HomeworkApi::CommitHomeworkSeq(const GameSequence& sequence, bool success)
{
    if (!currentHomework || !Singleton<IApiSession>::I())
        return;
    Form form = currentHomework->GetJsonDictionary();
    form.AddIfAbsent("topic", currentHomework->game_topic);
    form.Set("operations", CommitOperations(sequence.operations).GetJson());
    Commit(form, TaskType::Homework, success);
}

void HomeworkApi::CommitHomeworkMultSeq(const GameSequence& sequence, bool success)
{
    if (!currentHomework)
        return;
    const Form form = currentHomework->GetJsonDictionary().Set("operation", JsonEx::ToText(sequence.multValue));
    Commit(form, TaskType::Homework, success);
}

void HomeworkApi::CommitSimulatorSeq(const StatisticsRequest& request)
{
    if (!Singleton<IApiSession>::I())
        return;
    Homework settings;
    settings.SetOldGameType(request.gameType);
    settings.inline_ = request.oneString;
    settings.eabacus = request.calculate == 0;
    const GameSequence sequence(request.seq, Numbers::RoundToInt(request.speed * 1000.0f));

    Form form{{"game_type", ToString(settings.HomeworkType())},
              {"width", QString::number(request.digits)},
              {"topic", AccessStatus::OldTopicToNew(request.gameType, request.theme)},
              {"operations", CommitOperations(sequence.operations).GetJson()}};
    AddSimulatorOptions(form, settings);
    Commit(form, TaskType::Simulator, request.result == 1);
}

void HomeworkApi::CommitSimulatorMultSeq(const MultStatisticsRequest& request)
{
    const QString product = QString("%1 x %2").arg(request.abacus).arg(request.factor);
    Form form{{"game_type", ToString(GameType::Mult)}, {"operation", JsonEx::ToText(product)}};
    AddSimulatorOptions(form, Homework());
    Commit(form, TaskType::Simulator, true);
}

void HomeworkApi::WriteResult(const std::vector<HomeworkResult>& results, Reply<PayloadBase> callback)
{
    if (!currentHomework) {
        callback(std::nullopt);
        return;
    }
    // A copy, as the pupil may have opened the next homework by the time the list arrives.
    const auto onList = [homework = *currentHomework, text = JsonEx::ToText(results),
                         callback](const std::optional<std::vector<Homework>>& list) {
        Upload(homework, text, list, callback);
    };
    Get({Owner::Process(), onList});
}

void HomeworkApi::BackupCurrentHomework(int id, float timer, const std::vector<HomeworkResult>& results)
{
    SaveManager::InitSaveFile();
    SaveFile& save = *SaveManager::currentSave;
    save.last_homework_id = id;
    save.last_homework_timer = timer;
    save.last_homework_result = results;
    save.Save();
}

} // namespace Api
