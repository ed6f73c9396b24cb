/*
 * Keeps results as rows of text for each game type and carries them to and from JSON. Both forms
 * of Add bring their request into six values, and AddRow puts two more in front. RemoveBefore
 * relies on the time being at a fixed place in each row.
 */
#include "net/saves/GameTypesSaves.h"

#include "engine/core/Time.h"
#include "foundation/text/Numbers.h"
#include "net/rest/ApiRoles.h"
#include "net/topics/KelintaUtility.h"

namespace Saves {
namespace {

constexpr int TimeField = 1;

} // namespace

void GameTypesSaves::Add(const StatisticsRequest& statReq)
{
    const QString topic = Api::IsNewApi()
                              ? statReq.themeStr
                              : QString::number(KelintaUtility::GetMaxTopic(statReq.gameType, statReq.theme.data));
    // The actions are stored less one, so 5 becomes "4".
    AddRow(statReq.gameType,
           {topic, Numbers::ToText(statReq.speed), QString::number(statReq.digits),
            QString::number(statReq.actions - 1), QString::number(statReq.result), QString::number(statReq.calculate)});
}

void GameTypesSaves::Add(const MultStatisticsRequest& multStatReq)
{
    // The same six places hold other things here: digits stands in the topic's place, factor in
    // that of the speed and time in that of the digits.
    AddRow(GameType::Multiply, {QString::number(multStatReq.digits), QString::number(multStatReq.factor),
                                Numbers::ToText(multStatReq.time), "1", "1", "0"});
}

void GameTypesSaves::AddRow(GameType type, const QStringList& values)
{
    std::vector<QStringList>& rows = stat[type];
    // Stored files number their rows "01", "11", "21" and so on.
    const QStringList head{QString::number(rows.size()) + u'1', QString::number(Time::Calendar().toSecsSinceEpoch())};
    rows.push_back(head + values);
}

void GameTypesSaves::RemoveBefore(const QDateTime& cutOff)
{
    const auto oldest = static_cast<double>(cutOff.toSecsSinceEpoch());
    for (auto& [type, rows] : stat) {
        std::erase_if(rows, [oldest](const QStringList& row) {
            // A time that cannot be read counts as 0, the start of 1970, so any later cut-off
            // removes the row. A row exactly at the cut-off stays.
            return Numbers::ParseDouble(row.value(TimeField)).value_or(0) < oldest;
        });
    }
}

std::optional<StatResponse> GameTypesSaves::GetStat(GameType gameType) const
{
    const auto found = stat.find(gameType);
    // A game whose rows have all been removed keeps its entry and gives a response with an empty
    // list.
    if (found == stat.end())
        return std::nullopt;

    StatResponse response;
    response.data.emplace();
    for (const QStringList& row : found->second)
        response.data->push_back({row});
    return response;
}

void GameTypesSaves::Read(const Json& json)
{
    for (const auto& [key, rows] : JsonEx::Member(json, "stat").items()) {
        const std::optional<GameType> type = ParseGameType(QString::fromStdString(key));
        if (!type)
            continue;
        // Rows from the JSON go behind those already held; nothing is cleared first.
        std::vector<QStringList>& kept = stat[*type];
        for (const Json& row : rows) {
            if (row.is_array() && row.size() == StatData::FieldCount)
                std::ranges::transform(row, std::back_inserter(kept.emplace_back()),
                                       [](const Json& field) { return field.get<QString>(); });
        }
    }
}

void GameTypesSaves::Write(Json& json) const
{
    // Assigned first, so that "stat" is an object even without any games.
    Json& tables = json["stat"] = Json::object();
    for (const auto& [type, rows] : stat)
        tables[ToString(type).toStdString()] = rows;
}

} // namespace Saves
