/*
 * Gives pupils their homework, generates the exercises they play and stores what they upload. Sets
 * are not made ahead of time: asking for the list first creates those that are due and then reads
 * the open ones. The limits and the cycle figures all rest on counting rows of homework_days,
 * where a day is finished once its done equals its sets. The old generation's routes check the
 * caller and return fixed answers.
 */
#include "standin/school/api/Homework.h"

#include "standin/school/api/Router.h"
#include "standin/school/api/Sequences.h"

namespace Standin {
namespace {

constexpr int DaysInCycle = 7;
/// How many days' homework may be open at once, and may be done in one day.
constexpr int DaysAhead = 2;

// The user fills the first placeholder, so the values given must follow the order of the
// placeholders in the condition. The condition becomes part of the SQL itself: pass only text
// written in the code, and anything variable as a value.
int CountDays(Backend& backend, int user, const QString& condition, Database::Values values = {})
{
    values.insert(values.begin(), user);
    return static_cast<int>(
        backend.database.Number("SELECT count(*) FROM homework_days WHERE user_id = ? AND " + condition, values));
}

/// Hands out today's and tomorrow's sets, unless the pupil is already that far behind.
void Assign(Backend& backend, int user)
{
    // With nothing open, the first round adds today and the second tomorrow. If neither is done by
    // the next day, two days are still open and nothing is added; if one is done, the new tomorrow
    // follows. The counts are taken again in each round because the first may have added a day.
    // The test on the day keeps repeated listing from handing out a day twice.
    for (int offset = 0; offset < DaysAhead; ++offset) {
        const QString day = backend.Day(offset);
        if (CountDays(backend, user, "done < sets") >= DaysAhead || CountDays(backend, user, "day = ?", {day}) > 0)
            continue;
        // One set arises for each row of the pupil's plan. Inserting in plan order matters, as the
        // list is sorted by the new ids.
        backend.database.Run("INSERT INTO homework (plan_id, day, created)"
                             " SELECT id, ?, ? FROM homework_plan WHERE user_id = ? ORDER BY id",
                             {day, backend.Now(), user});
    }
}

Reply List(Backend& backend, const Request& request)
{
    const int user = backend.User(request);
    // Checked before Assign, so a pupil who has finished two days today gets no new sets until the
    // date changes.
    if (CountDays(backend, user, "done = sets AND last_upload = ?", {backend.Day()}) >= DaysAhead)
        throw Refusal(400, "Completed 2 days homework");
    Assign(backend, user);
    // Only sets without an upload are listed, so a set disappears as soon as its results arrive.
    // The least and greatest time are both the planned one.
    return Reply::Envelope("results", backend.database.Rows(R"(
        SELECT homework.id, user_id, day || 'T00:00:00' AS date, game_type, game_topic, width, inline, eabacus,
               symmetric, rounding, base, playtime, start_time, start_time AS min_time, start_time AS max_time,
               homework.id AS "order", 0 AS hw_age, NULL AS start_number, actions, created, created AS updated
        FROM homework JOIN homework_plan ON homework_plan.id = plan_id
        WHERE user_id = ? AND uploaded IS NULL ORDER BY homework.id)",
                                                            {user}));
}

Reply CycleInfo(Backend& backend, const Request& request)
{
    const int user = backend.User(request);
    // Days of completed cycles are taken off both figures. With 9 days finished and a tenth begun,
    // one cycle of 7 is complete, so days_done is 2 and days_performed 3.
    const int before = FinishedCycles(backend, user) * DaysInCycle;
    return Reply::Envelope({{"days_performed", CountDays(backend, user, "done > 0") - before},
                            {"days_done", CountDays(backend, user, "done = sets") - before},
                            {"days_all", DaysInCycle}});
}

int OptionalNumber(const Request& request, const QString& field, int lowest, int highest, int fallback)
{
    // The fallback is for a field that is absent; one that is present must pass the range check.
    return request.Has(field) ? request.Number(field, lowest, highest) : fallback;
}

/// The client sends back the members of the set that it plays.
Exercise ExerciseOf(const Request& request)
{
    // The position in this list is cast to Exercise::Game below, so its order has to match that
    // enumeration.
    const qsizetype game = QStringList{"Dad", "Flash", "FlashMinus"}.indexOf(request.Field("game_type"));
    if (game < 0)
        throw Refusal::BadField("game_type");
    const std::optional<int> topic = BeadRules::TopicOfCode(request.Field("game_topic").toUpper());
    if (!topic)
        throw Refusal::BadField("game_topic");

    Exercise exercise{.game = static_cast<Exercise::Game>(game)};
    exercise.topics.set(*topic);
    // A width of 0 is accepted and means one digit.
    exercise.digits = std::max(1, request.Number("width", 0, Exercise::MostDigits));
    exercise.count = OptionalNumber(request, "actions", 1, Exercise::MostNumbers, 4);
    // Integer division rounds down to a multiple of 50: 49 gives 0, 99 gives 50 and 100 stays.
    exercise.base = OptionalNumber(request, "base", 0, 100, 0) / 50 * 50;
    // When both flags are set, rounding wins.
    if (request.Flag("rounding"))
        exercise.shape = Exercise::Shape::Round;
    else if (request.Flag("symmetry"))
        exercise.shape = Exercise::Shape::Symmetric;
    return exercise;
}

Reply Multiplication(Backend& backend, const Request& request)
{
    // The factor is what follows the topic's first character, so "x7" gives 7. Text that is no
    // number gives 0 and is refused along with negative factors.
    const int factor = request.Field("game_topic").mid(1).toInt();
    if (factor < 1)
        throw Refusal::BadField("game_topic");
    const int number = Multiplicand(std::max(1, request.Number("width", 0, Exercise::MostDigits)), backend.random);
    return Reply::Envelope("results", QString("%1 x %2").arg(number).arg(factor).toStdString());
}

/// What a lesson's control step may ask about the pupil's last ten exercises of a topic; 0 where there are none.
Json StatOf(Backend& backend, int user, const QString& topic)
{
    // The limit sits in a subquery, since beside the aggregate it would limit the single result
    // row and not the exercises. An average or sum over no rows is null, which coalesce turns into
    // 0. The figure is pasted into the SQL and must be a fixed expression.
    const auto ofLastTen = [&](const QString& figure) {
        return backend.database.Number("SELECT CAST(coalesce(" + figure +
                                           ", 0) AS INTEGER) FROM (SELECT * FROM results"
                                           " WHERE user_id = ? AND game_topic = upper(?) ORDER BY id DESC LIMIT 10)",
                                       {user, topic});
    };
    // NOT result is 1 for a wrong answer, so the sum counts the mistakes.
    return {{"seconds", ofLastTen("round(avg(speed))")}, {"mistakes", ofLastTen("sum(NOT result)")}};
}

Reply Sequence(Backend& backend, const Request& request)
{
    // Checked before the branch, because Multiplication does not check the caller itself.
    const int user = backend.User(request);
    if (request.Field("game_type") == "Mult")
        return Multiplication(backend, request);

    const int shownFor = OptionalNumber(request, "start_time", 1, 60'000, 2000);
    Json operations = Json::array();
    for (const int number : Generate(ExerciseOf(request), backend.random))
        operations.push_back({{"operation", SignedText(number)}, {"time", shownFor}});
    const QString topic = request.Field("game_topic");
    return Reply::Envelope(
        "results",
        {{"topic", topic.toStdString()}, {"operations", operations}, {"stat", StatOf(backend, user, topic)}});
}

Reply Upload(Backend& backend, const Request& request)
{
    const int user = backend.User(request);
    const Json results = ParseJson(request.Field("results").toUtf8());
    if (!results.is_array())
        throw Refusal::BadField("results");
    // An upload that is repeated because its reply was lost succeeds again and changes nothing.
    const int found =
        backend.database.Run("UPDATE homework SET uploaded = coalesce(uploaded, ?), results = coalesce(results, ?)"
                             " WHERE id = ? AND plan_id IN (SELECT id FROM homework_plan WHERE user_id = ?)",
                             {backend.Now(), results, request.Field("homework_id"), user});
    // An UPDATE counts the rows that its WHERE matches, even if their values stay the same, so a
    // repeated upload still counts 1. Zero means that the id is unknown or belongs to another
    // pupil's plan.
    if (found == 0)
        throw Refusal(404, "Homework not found");
    return Reply::Envelope("results", Json::object());
}

/// The old generation sets no homework here.
Router::Handler OldAnswer(Json answer)
{
    // The handler outlives this call, so it holds the answer itself. OldUser is called only for
    // its check.
    return [answer = std::move(answer)](Backend& backend, const Request& request) {
        backend.OldUser(request);
        return Reply::Bare(answer);
    };
}

} // namespace

int FinishedCycles(Backend& backend, int user)
{
    // Whole division drops a cycle still under way: 13 finished days make 1 cycle, 14 make 2.
    return CountDays(backend, user, "done = sets") / DaysInCycle;
}

void AddHomeworkRoutes(Router& router)
{
    router.Add("GET", "panel/homework/student", List);
    router.Add("POST", "panel/homework/student", Upload);
    router.Add("POST", "panel/homework/getSequance", Sequence);
    router.Add("GET", "panel/student/cycleinfo", CycleInfo);

    for (const char* path : {"api/loadHW", "api/loadMultHW", "api/getAutoHWSet"})
        router.Add("POST", path, OldAnswer(Json::object()));
    router.Add("POST", "api/getAutoHWMap", OldAnswer("no_settings"));
    router.Add("POST", "api/writeAutoHWStat", OldAnswer({{"status", true}}));
}

} // namespace Standin
