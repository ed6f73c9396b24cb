/*
 * Fetches game statistics and olympiad standings and turns the replies into tables.
 * RequestStatistics picks the source by game and server: the local database, the old server or
 * StatManager. The old server's loosely shaped JSON goes through LeadingElements and AsRow, so
 * that the rows have a fixed width. CheckOlympicLeader uses the standings to congratulate a user
 * who led the day before, and relies on olympicAvailable and maxTopicId being set by then.
 */
#include "app/session/Session.h"

#include "app/popups/PopupController.h"
#include "app/scenes/GameHelper.h"
#include "app/session/OldServer.h"
#include "engine/core/Time.h"
#include "foundation/stats/DBManager.h"
#include "foundation/text/StringEx.h"
#include "net/api/OlympiadApi.h"
#include "net/saves/StatManager.h"
#include "net/topics/KelintaUtility.h"

using namespace OldServer;

namespace {

constexpr int GuessNumberDays = 7;
constexpr float CongratulationTime = 4;

/// The old server ends its lists with an empty element.
std::vector<Json> LeadingElements(const Json& list)
{
    std::vector<Json> elements;
    // The loop has no bound of its own and stops at the first null or empty string: [1, 2, "", 3]
    // gives 1 and 2.
    for (size_t i = 0;; ++i) {
        const Json& element = JsonEx::Element(list, i);
        if (element.is_null() || element == "")
            return elements;
        elements.push_back(element);
    }
}

QStringList AsRow(QStringList cells)
{
    // Short rows are padded with empty cells and long ones cut, so columns can be read by index up
    // to FieldCount.
    cells.resize(StatData::FieldCount);
    return cells;
}

std::optional<StatResponse> ReadTable(const QString& text)
{
    // A bare pair of quotes is the server's way of sending nothing, and is treated like an empty
    // reply.
    if (text.isEmpty() || text == R"("")")
        return std::nullopt;
    const Json reply = JsonEx::Parse(text).value_or(Json());
    StatResponse table;
    table.headers = AsRow(JsonEx::Get<QStringList>(reply, "headers"));
    for (const Json& row : LeadingElements(JsonEx::Member(reply, "data"))) {
        // The list is created with the first row, so a table without rows leaves data unset
        // instead of holding an empty list.
        auto& rows = table.data ? *table.data : table.data.emplace();
        rows.push_back({AsRow(KelintaUtility::ParseSequenceStr(JsonEx::ToText(row)))});
    }
    return table;
}

QString OlympiadLevelName(int level)
{
    // Level 5 has no text of its own: it is the name of level 4 with the capacity text in
    // brackets. Levels outside 1 to 5, including 0, give an empty name.
    if (level == 5)
        return OlympiadLevelName(4) + '(' + Session::GetLanguageString("capacityTextThree") + ')';
    return level >= 1 && level <= 4 ? Session::GetLanguageString(QString("topicLevel%1").arg(level)) : QString();
}

} // namespace

void Session::RequestStatistics(GameType gameType, const Api::Reply<StatResponse>& callback)
{
    if (gameType == GameType::GuessNumber) {
        const DBManager* database = DBManager::I();
        callback(database ? std::optional(database->GetGuessNumberScores(GuessNumberDays)) : std::nullopt);
    } else if (WritesToOldServer()) {
        Form form = UserForm().Add("interval", "week");
        // Multiplication has its own address, so only the other games need to send their type.
        if (gameType != GameType::Multiply)
            form.Add("type", int(gameType));
        AskOldServer(gameType == GameType::Multiply ? GET_MULT_STAT_URL : GET_STAT_URL, form,
                     [callback](const QString& text) { callback(ReadTable(text)); });
    } else {
        callback(StatManager::GetStat(gameType));
    }
}

void Session::RequestOlympicStat(const Api::Reply<OlympicStatisticsRequest>& callback, int levelId)
{
    if (IsNewApi)
        OlympiadApi::GetStat(levelId, callback);
    else
        callback(std::nullopt);
}

void Session::CheckOlympicLeader()
{
    if (!olympicAvailable || IsTeacher())
        return;
    // Level 0 takes the graduate text, for which the level name is empty. The text is put together
    // before the request, so it keeps the language and day of asking: on 1 May it names 30.04.
    const int level = GameHelper::CalculateOlympicId(maxTopicId);
    const QString pattern = level == 0 ? GetLanguageString("graduate_olympic_champion_notification")
                                       : GetLanguageString("olympic_champion_notification");
    const QString yesterday = Time::Calendar().addDays(-1).toString("dd.MM.yyyy");
    const QString congratulation = StringEx::Format(pattern, {OlympiadLevelName(level), yesterday});

    const auto congratulate = [congratulation](const std::optional<OlympicStatisticsRequest>& ladder) {
        // The popup needs all three: a reply, a leader for the last day, and that leader being the
        // current user.
        const bool hasLed = ladder && ladder->leader_last_day && ladder->leader_last_day->user.current_user;
        if (auto* popups = PopupController::I(); popups && hasLed)
            popups->Show(congratulation, CongratulationTime);
    };
    RequestOlympicStat({this, congratulate}, level);
}

Routine Session::GetOlympicStatCrt(Api::Reply<OlympicStatisticsRequest> callback, int levelId)
{
    const Form form = UserForm().Add("levelId", levelId);
    const ApiReply reply = co_await Post(GET_OLYMPIC_STAT, form);
    const Json tree = JsonEx::Parse(TextOf(reply)).value_or(Json());

    OlympicStatisticsRequest ladder;
    JsonEx::Read(tree, "leader_last_day", ladder.leader_last_day);
    for (const Json& row : LeadingElements(JsonEx::Member(tree, "students")))
        ladder.students.push_back(JsonEx::As<OlympicRowData>(row).value_or(OlympicRowData()));
    // Text that does not parse still reaches the callback as an empty ladder, not as a missing
    // one.
    callback(ladder);
}

Routine Session::CheckOlypicAvailability()
{
    const Form form = UserForm();
    const ApiReply reply = co_await Post(OLYMPIC_AVAILABILITY, form);
    // Only a status of 1 makes the olympiad available.
    olympicAvailable = JsonEx::Get<int>(JsonEx::Parse(TextOf(reply)).value_or(Json()), "status") == 1;
}
