/*
 * Asks for the pupil's statistics and turns the reply into the outcome that the player's
 * ContinueLesson(bool) receives. A new request renews `_request`, which drops the callback of the
 * one before.
 */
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
    const auto [checkTime, keys] = player->GetOperationsAndTime();
    player->ContinueLesson(Passes(sequence, checkTime, keys));
}

bool StatRequest::Passes(const std::optional<GameSequence>& reply, float checkTime, const QStringList& keys)
{
    // An empty map is an answer: a pupil without statistics passes a step that asks for none.
    if (!reply || !reply->hasStat) {
        DebugEx::Log("Ошибка нет данных");
        return false;
    }
    return CheckOperations(reply->stat, checkTime, keys);
}

bool StatRequest::CheckOperations(const Stat& stat, float checkTime, const QStringList& keys)
{
    // With a `checkTime` of 2.5, the values 0 and 2 pass and 3 fails. The first key that fails
    // settles the matter, and an empty list of keys passes.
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
