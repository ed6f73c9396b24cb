#pragma once

#include "net/saves/GameTypesSaves.h"

namespace Saves {

/// The signed-in user's results of the last seven days, kept on this device.
class StatManager
{
public:
    static void WriteStat(const StatisticsRequest& request);
    static void WriteStat(const MultStatisticsRequest& request);
    static std::optional<StatResponse> GetStat(GameType gameType);
    /// The next call loads the file of whoever is signed in by then.
    static void Reset() { _stat.reset(); }

private:
    static GameTypesSaves& Loaded();

    static inline std::optional<GameTypesSaves> _stat;
};

} // namespace Saves

using Saves::StatManager;
