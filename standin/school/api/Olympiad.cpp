/*
 * Stores the runs of a daily contest and ranks them by level and day. Both generations of the API
 * share the storing and the standings, and differ in field names, in how the user is determined
 * and in the form of the reply. No ranking is stored: Ladder works it out from the runs each time,
 * for the standings as well as for the count of past wins, so a change to its order alters both.
 */
#include "standin/school/api/Olympiad.h"

#include "standin/school/api/Router.h"

#include <set>

namespace Standin {
namespace {

constexpr int HighestLevel = 5;

/// Each pupil's best run of a day: most right answers first, then the quickest.
Json Ladder(Backend& backend, int level, const QString& day, int viewer)
{
    // A run whose level or day is null counts for whichever is asked. Taking at least 1 as divisor
    // avoids a division by zero: 45.0 with 30 right gives 1.5000, with none right 45.0000. The
    // rowid settles full ties in favour of the run stored first.
    const Json runs = backend.database.Rows(R"(
        SELECT user_id, first_name || ' ' || last_name AS name, correct,
               printf('%.4f', play_time / max(correct, 1)) AS average
        FROM olympiad JOIN users ON users.id = user_id
        WHERE coalesce(level_id, ?1) = ?1 AND coalesce(day, ?2) = ?2
        ORDER BY correct DESC, play_time, olympiad.rowid)",
                                            {level, day});
    Json ladder = Json::array();
    std::set<int> listed;
    for (const Json& run : runs) {
        // The runs come best first, so a pupil's first row is their best and later ones are
        // skipped. The insertion has already happened when the position is read from the set's
        // size, which makes the first place 1.
        if (!listed.insert(run["user_id"].get<int>()).second)
            continue;
        ladder.push_back({{"level_id", std::to_string(level)},
                          {"answer_correct", run["correct"].dump()},
                          {"answer_avg_time", run["average"]},
                          {"position", listed.size()},
                          {"user", {{"name", run["name"]}, {"current_user", run["user_id"] == viewer}}}});
    }
    return ladder;
}

Json Standings(Backend& backend, int level, int viewer)
{
    Json standings{{"students", Ladder(backend, level, backend.Day(), viewer)}};
    const Json yesterday = Ladder(backend, level, backend.Day(-1), viewer);
    // Without a run yesterday the member is left out altogether, not sent as null.
    if (!yesterday.empty())
        standings["leader_last_day"] = yesterday.front();
    return standings;
}

void Record(Backend& backend, int user, const Request& request, const QString& levelField, const QString& correctField)
{
    // The day comes from the backend's clock and not from the client, so a run counts for the day
    // it arrives. Each run adds a row; picking the best is left to Ladder.
    backend.database.Insert("olympiad", {{"user_id", user},
                                         {"level_id", request.Number(levelField, 0, HighestLevel)},
                                         {"day", backend.Day().toStdString()},
                                         {"correct", request.Number(correctField, 0, 10'000)},
                                         {"play_time", request.Decimal("play_time")}});
}

Reply Write(Backend& backend, const Request& request)
{
    Record(backend, backend.User(request), request, "level_id", "answer_correct");
    return Reply::Envelope("results", Json::object());
}

Reply Read(Backend& backend, const Request& request)
{
    // The user is determined before the level is parsed, so a refusal of the caller comes ahead of
    // one about the field.
    const int user = backend.User(request);
    return Reply::Envelope(Standings(backend, request.Number("level_id", 0, HighestLevel), user));
}

Reply OldWrite(Backend& backend, const Request& request)
{
    Record(backend, backend.OldUser(request), request, "levelId", "correct_answer");
    return Reply::Bare({{"status", 1}});
}

Reply OldRead(Backend& backend, const Request& request)
{
    const int user = backend.OldUser(request);
    return Reply::Bare(Standings(backend, request.Number("levelId", 0, HighestLevel), user));
}

Reply OldAccess(Backend& backend, const Request& request)
{
    backend.OldUser(request);
    return Reply::Bare({{"status", 1}});
}

} // namespace

int OlympiadWins(Backend& backend, int user)
{
    // Today is left out because its ladder can still change. DISTINCT makes several runs at one
    // level on one day count as a single chance to win.
    const Json entries = backend.database.Rows(
        "SELECT DISTINCT level_id, day FROM olympiad WHERE user_id = ? AND day < ?", {user, backend.Day()});
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Json& entry) {
        // The ladder cannot be empty here, as each entry stems from a run of this pupil, so at(0)
        // finds a leader. With the pupil as viewer, current_user on that first place means a win.
        // One ladder is built per entry, so the cost grows with the days and levels played.
        return Ladder(backend, entry["level_id"], TextOf(entry["day"]), user).at(0)["user"]["current_user"] == true;
    }));
}

void AddOlympiadRoutes(Router& router)
{
    // These two are reached with a double slash after the host, and only so.
    router.Add("POST", "/panel/olympiad/stat", Write);
    router.Add("GET", "/panel/olympiad/stat", Read);

    router.Add("POST", "api/saveOlympiadInfo", OldWrite);
    router.Add("POST", "api/getOlympiadInfo", OldRead);
    // Once the caller is accepted, access is granted to each pupil alike.
    router.Add("POST", "api/accessOlympiad", OldAccess);
}

} // namespace Standin
