#pragma once

#include "net/records/OldApiRecords.h"
#include "net/saves/SaveBase.h"

#include <map>

namespace Saves {

/// The results of each game type, in rows of the form that the old server's statistics have.
class GameTypesSaves : public SaveBase
{
public:
    /// Neither writes the file.
    void Add(const StatisticsRequest& statReq);
    void Add(const MultStatisticsRequest& multStatReq);
    void RemoveBefore(const QDateTime& cutOff);

    /// Oldest first; empty for a game that was never played.
    std::optional<StatResponse> GetStat(GameType gameType) const;

    std::map<GameType, std::vector<QStringList>> stat;

protected:
    void Read(const Json& json) override;
    void Write(Json& json) const override;

private:
    /// Puts the row's id and time in front.
    void AddRow(GameType type, const QStringList& values);
};

} // namespace Saves

using Saves::GameTypesSaves;
