#include "net/saves/StatManager.h"

#include "engine/core/Time.h"
#include "net/saves/SaveManager.h"
#include "net/testing/TestHelper.h"

namespace Saves {

void StatManager::WriteStat(const StatisticsRequest& request)
{
    Loaded().Add(request);
    Loaded().Save();
}

void StatManager::WriteStat(const MultStatisticsRequest& request)
{
    Loaded().Add(request);
    Loaded().Save();
}

std::optional<StatResponse> StatManager::GetStat(GameType gameType)
{
    return Loaded().GetStat(gameType);
}

GameTypesSaves& StatManager::Loaded()
{
    constexpr int DaysKept = 7;
    const QString prefix = "Games_";
    if (!_stat) {
        _stat = SaveManager::CreateSave<GameTypesSaves>(prefix + SaveManager::SaveName(),
                                                        prefix + SaveManager::UserName(), !TestHelper::TestSaves());
        _stat->RemoveBefore(Time::Calendar().toUTC().addDays(-DaysKept));
    }
    return *_stat;
}

} // namespace Saves
