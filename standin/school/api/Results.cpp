/*
 * Stores the results of finished exercises and reads them back as statistics. The writers of both
 * API generations turn their own request format into one JSON row with the columns of the results
 * table, and Record adds the user and the date. Multiplication is kept in the same table under the
 * game type "Mult", with the factor in its topic code, as in "M7". The readers rely on that form
 * when they sort the rows by game and decode the topic.
 */
#include "standin/school/api/Router.h"
#include "standin/school/api/Sequences.h"

#include <QRegularExpression>

namespace Standin {
namespace {

/// The games' names, by their numbers in the old generation.
const QStringList GameNames{"Dad", "Flash", "FlashMinus"};
constexpr int Largest = 1'000'000;

/// Reads [{"operation":"5-3","time":800}], where each text begins with the total before it.
Json ReadOperations(const Request& request)
{
    // Captures only the last signed number: "5-3" gives "-3" and "-2+10" gives "+10". A lone "5"
    // does not match, since it has no step after the total.
    static const QRegularExpression Step(R"(^-?\d+([+-]\d+)$)");
    const Json operations = ParseJson(request.Field("operations").toUtf8());
    if (!operations.is_array())
        throw Refusal::BadField("operations");

    Json seq = Json::array();
    // In seconds, while the request and seq count in milliseconds.
    double shownFor = 0;
    for (const Json& operation : operations) {
        const QRegularExpressionMatch step = Step.match(TextOf(MemberOf(operation, "operation")));
        const Json& time = MemberOf(operation, "time");
        if (!step.hasMatch() || !time.is_number_integer())
            throw Refusal::BadField("operations");
        // One entry is the step and its time, such as "-3;800".
        seq.push_back(step.captured(1).toStdString() + ';' + time.dump());
        shownFor += time.get<double>() / 1000;
    }
    // The speed is the mean time of a step in seconds: steps of 800 and 1200 ms give 1.0. An empty
    // list is accepted, and gets speed 0 instead of a division by zero.
    return {{"game_topic", request.Field("topic").toStdString()},
            {"width", request.Number("width", 0, Exercise::MostDigits)},
            {"actions", seq.size()},
            {"speed", seq.empty() ? 0 : shownFor / static_cast<double>(seq.size())},
            {"seq", seq}};
}

/// Reads "12 x 7", in its quotes. No time is sent, so homework is put down with the time that it allows.
Json ReadMultiplication(const Request& request, bool isSimulator)
{
    // Nine digits at most keep the factor within an int, which is how OldTable reads it back from
    // the topic code.
    static const QRegularExpression Product(R"(^(\d{1,9}) ?x ?(\d{1,9})$)");
    constexpr int SecondsPerDigit = 4;
    const QRegularExpressionMatch product = Product.match(TextOf(ParseJson(request.Field("operation").toUtf8())));
    if (!product.hasMatch())
        throw Refusal::BadField("operation");

    // Only the first number counts for the width, so "12 x 7" has width 2.
    const qsizetype width = product.capturedLength(1);
    // "12 x 7" allows 2 * 4 = 8 seconds and is stored as "12 x 7;8000". On the simulator the time
    // is 0.
    const qsizetype seconds = isSimulator ? 0 : width * SecondsPerDigit;
    return {{"game_topic", 'M' + product.captured(2).toStdString()},
            {"width", width},
            {"actions", 1},
            {"speed", seconds},
            {"seq", Json::array({product.captured().toStdString() + ';' + std::to_string(seconds * 1000)})}};
}

// Takes the row by value, so that it can add the columns common to all results before the insert.
void Record(Backend& backend, int user, Json result)
{
    result["user_id"] = user;
    result["date"] = backend.Now().toStdString();
    backend.database.Insert("results", result);
}

Reply Commit(Backend& backend, const Request& request)
{
    const int user = backend.User(request);
    const QString game = request.Field("game_type");
    const bool isSimulator = request.Number("task_type", 1, 2) == 2;
    // The readers return only the columns that depend on the format. Those that both kinds of game
    // share are added below, so a new shared column belongs here and not in the readers.
    Json result = game == "Mult" ? ReadMultiplication(request, isSimulator) : ReadOperations(request);
    result["game_type"] = game.toStdString();
    result["simulator"] = isSimulator;
    result["result"] = request.Flag("success");
    result["base"] = request.Field("base").toInt();
    // The names serve both as request fields and as columns, so the two must stay the same.
    for (const char* flag : {"inline", "eabacus", "symmetric", "rounding"})
        result[flag] = request.Flag(flag);
    Record(backend, user, result);
    return Reply::Envelope("results", "ok");
}

// Makes one handler for homework and one for the simulator. The flag is captured by value because
// the handler outlives this call.
Router::Handler Statistics(bool ofSimulator)
{
    return [ofSimulator](Backend& backend, const Request& request) {
        // The time is the whole exercise in rounded seconds, rebuilt from the mean: 4 actions at
        // 0.8 give 3.2, so 3.
        return Reply::Envelope("statistic", backend.database.Rows(R"(
            SELECT date, game_type, game_topic, width, inline, eabacus, symmetric, rounding, base, result,
                   CAST(round(actions * speed) AS INTEGER) AS time, seq
            FROM results WHERE user_id = ? AND simulator = ? ORDER BY id)",
                                                                  {backend.User(request), ofSimulator}));
    };
}

Reply OldWrite(Backend& backend, const Request& request)
{
    const int user = backend.OldUser(request);
    // The range matches the indexes of GameNames, which is indexed below without another check.
    const int game = request.Number("type", 0, 2);
    const BeadRules::Topics topics = FlaggedTopics(request, "theme", static_cast<Exercise::Game>(game));
    // A result has room for one topic, so the highest flagged one stands for all. Topics 0, 3 and
    // 5 make the number 41, whose bit width is 6, which gives 5 and the code "S7". With no topic
    // set the width is 0, and max keeps the -1 from becoming a topic.
    const int highest = std::max(0, static_cast<int>(std::bit_width(topics.to_ulong())) - 1);
    // The field calculate is the reverse of the eabacus column, and OldTable turns it round again
    // with NOT. A result without a task_id counts as simulator work.
    Record(backend, user,
           {{"game_type", GameNames[game].toStdString()},
            {"game_topic", BeadRules::CodeOfTopic(highest).toStdString()},
            {"width", request.Number("digits", 0, Exercise::MostDigits)},
            {"inline", request.Flag("in_string")},
            {"eabacus", request.Field("calculate") == "0"},
            {"simulator", request.Field("task_id").isEmpty()},
            {"result", request.Flag("result")},
            {"actions", request.Number("actions", 0, Largest)},
            {"speed", request.Decimal("speed")}});
    return Reply::Bare({{"status", true}});
}

Reply OldWriteMultiplication(Backend& backend, const Request& request)
{
    const int user = backend.OldUser(request);
    // No outcome is read from the request here: the row is stored as a success with a single
    // action, so its speed is the whole time.
    Record(backend, user,
           {{"game_type", "Mult"},
            {"game_topic", 'M' + std::to_string(request.Number("factor", 0, Largest))},
            {"width", request.Number("digits", 0, Exercise::MostDigits)},
            {"simulator", request.Field("task_id").isEmpty()},
            {"result", true},
            {"actions", 1},
            {"speed", request.Decimal("time")}});
    return Reply::Bare({{"status", true}});
}

/// The last week's results as a table of texts. Multiplication has its columns in an order of its own.
Reply OldTable(Backend& backend, const Request& request, const QString& game)
{
    const bool isMultiplication = game == "Mult";
    // The headers also set the order of the values in each row, because the loop below walks
    // through them. Each name must therefore be a column of the query or a member added in the
    // loop.
    const Json headers = isMultiplication
                             ? Json{"id", "time", "width", "topic", "speed", "actions", "result", "calculate"}
                             : Json{"id", "time", "topic", "speed", "width", "actions", "result", "calculate"};
    Json data = Json::array();
    // The query's array is a temporary, but the loop keeps it alive, so its rows can be changed in
    // place.
    for (Json& result : backend.database.Rows(
             "SELECT id, date, game_topic, speed, width, actions, result + 0 AS result, NOT eabacus AS calculate"
             " FROM results WHERE user_id = ? AND game_type = ? AND date >= ? ORDER BY id",
             {backend.OldUser(request), game, backend.Day(-6)})) {
        const QString code = TextOf(result["game_topic"]);
        // "M7" becomes 7 for multiplication. Otherwise the code becomes a topic number, such as 3
        // for "S5", with 0 for an unknown code.
        result["topic"] = isMultiplication ? code.mid(1).toInt() : BeadRules::TopicOfCode(code).value_or(0);
        // Turns the stored text into milliseconds since the epoch.
        result["time"] = QDateTime::fromString(TextOf(result["date"]), Qt::ISODateWithMs).toMSecsSinceEpoch();
        Json& row = data.emplace_back(Json::array());
        for (const Json& header : headers)
            row.push_back(result[header.get<std::string>()].dump());
    }
    return Reply::Bare({{"headers", headers}, {"data", data}});
}

} // namespace

void AddResultRoutes(Router& router)
{
    router.Add("POST", "panel/homework/commit-seq", Commit);
    router.Add("GET", "panel/user/stat", Statistics(false));
    router.Add("GET", "panel/user/stat/simulator", Statistics(true));

    router.Add("POST", "api/writeStat", OldWrite);
    router.Add("POST", "api/writeMultStat", OldWriteMultiplication);
    // The method value() gives an empty string for an index past the end, where the [] operator
    // must not be used, so a type above 2 does no harm to the list.
    router.Add("POST", "api/getStatNew", [](Backend& backend, const Request& request) {
        return OldTable(backend, request, GameNames.value(request.Number("type", 0, Largest)));
    });
    router.Add("POST", "api/getMultStat",
               [](Backend& backend, const Request& request) { return OldTable(backend, request, "Mult"); });
}

} // namespace Standin
