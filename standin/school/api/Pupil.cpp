/*
 * Answers what a pupil's app asks about its own user: limits, group message and awards. Each
 * handler resolves the user from the request, reads the database and writes nothing. The two
 * generations of the API share LimitsOf and MessageFor, and differ in how the user is found and
 * how the reply is wrapped.
 */
#include "standin/school/api/Homework.h"
#include "standin/school/api/Olympiad.h"
#include "standin/school/api/Router.h"
#include "standin/school/exercises/BeadRules.h"

namespace Standin {
namespace {

Json LimitsOf(Backend& backend, int user)
{
    return backend.database.Row("SELECT game_topic, digits FROM users WHERE id = ?", {user});
}

Reply LastTopic(Backend& backend, const Request& request)
{
    Json limits = LimitsOf(backend, backend.User(request));
    limits["status"] = true;
    return Reply::Envelope(limits);
}

Reply OldLimits(Backend& backend, const Request& request)
{
    constexpr int EveryGameOpen = 54;
    const Json limits = LimitsOf(backend, backend.OldUser(request));
    const QString code = TextOf(limits["game_topic"]);
    // Any multiplication code opens everything, "S5" gives topic 3, and a code that TopicOfCode
    // does not know falls back to topic 0.
    const int topic = code.startsWith('M') ? EveryGameOpen : BeadRules::TopicOfCode(code).value_or(0);
    return Reply::Bare({{"topic", std::to_string(topic)}, {"digits", limits["digits"].dump()}});
}

std::string MessageFor(Backend& backend, int user)
{
    const Json group = backend.database.Row(
        "SELECT message FROM groups JOIN users ON course_id = groups.id WHERE users.id = ?", {user});
    // A pupil whose course_id matches no group gets no row, and indexing a null const Json would
    // throw, so the member is read through MemberOf.
    return TextOf(MemberOf(group, "message")).toStdString();
}

Reply Message(Backend& backend, const Request& request)
{
    return Reply::Envelope("message", MessageFor(backend, backend.User(request)));
}

Reply OldMessage(Backend& backend, const Request& request)
{
    return Reply::Bare({{"text", MessageFor(backend, backend.OldUser(request))}});
}

Reply Awards(Backend& backend, const Request& request)
{
    const int user = backend.User(request);
    // The sum over no results is NULL, which would turn the whole addition into NULL, hence the
    // coalesce.
    return Reply::Envelope(backend.database.Row(
        R"(SELECT cycles + ?2 AS cycles_over_50, bracelets AS bracelet_count, olympic_wins + ?3 AS olympic_wins,
                  correct_actions + (SELECT coalesce(sum(actions), 0) FROM results WHERE user_id = ?1 AND result)
                      AS correct_actions
           FROM users WHERE id = ?1)",
        {user, FinishedCycles(backend, user), OlympiadWins(backend, user)}));
}

} // namespace

void AddPupilRoutes(Router& router)
{
    router.Add("GET", "panel/students/last-topic", LastTopic);
    router.Add("GET", "panel/groups/getmessage", Message);
    router.Add("GET", "panel/awards", Awards);
    router.Add("POST", "api/getTopicDigits", OldLimits);
    router.Add("POST", "api/getMessage", OldMessage);
}

} // namespace Standin
