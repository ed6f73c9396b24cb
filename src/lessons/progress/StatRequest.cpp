#include "lessons/progress/StatRequest.h"

#include "foundation/log/DebugEx.h"
#include "lessons/player/LessonsController.h"
#include "net/api/HomeworkApi.h"

void StatRequest::GetStat(const Homework& homework)
{
    _request.Renew();
    HomeworkApi::GetStat(homework, {_request, [this](const std::optional<GameSequence>& reply) { LoadStat(reply); }});
}

void StatRequest::LoadStat(const std::optional<GameSequence>& sequence)
{
    LessonsController* player = LessonsController::I();
    if (!sequence || sequence->stat.empty()) {
        DebugEx::Log("Ошибка нет данных");
        player->ContinueLesson(false);
        return;
    }
    const auto [checkTime, keys] = player->GetOperationsAndTime();
    player->ContinueLesson(CheckOperations(sequence->stat, checkTime, keys));
}

bool StatRequest::CheckOperations(const Stat& stat, float checkTime, const QStringList& keys)
{
    return std::ranges::all_of(keys, [&](const QString& key) {
        const auto entry = stat.find(key);
        if (entry == stat.end()) {
            DebugEx::Log("такого ключа нет");
            return false;
        }
        if (entry->second == 0)
            DebugEx::Log("данных нет");
        return entry->second == 0 || static_cast<float>(entry->second) <= checkTime;
    });
}
