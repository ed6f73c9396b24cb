/*
 * Plays the server side of a live lesson for one teacher and simulates the pupils. Admit checks
 * the request, Open takes over the socket and greets the client, and OnFrame turns its frames into
 * a lesson or an exercise. Starting a lesson schedules arrivals; starting an exercise schedules an
 * answer from each pupil present. The backend's clock later calls Join and Answer, which report to
 * the teacher through Emit and SendFrame. The current exercise and the list of those present are
 * shared by all these steps.
 */
#include "standin/school/sockets/Classroom.h"

#include "standin/school/store/Backend.h"
#include "standin/school/wire/Reply.h"
#include "standin/school/wire/Request.h"

#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>

namespace Standin {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr auto BetweenArrivals = 400ms;
/// The teacher's board shows a product this long after sending it.
constexpr auto BeforeProduct = 1000ms;

/// A member that the client sent, as a number small enough to calculate with; 0 when it is none.
double NumberIn(const Json& object, const char* name)
{
    const Json& value = MemberOf(object, name);
    return value.is_number() ? std::clamp(value.get<double>(), 0.0, 1e7) : 0;
}

milliseconds SecondsIn(const Json& object, const char* name)
{
    return milliseconds(std::llround(NumberIn(object, name) * 1000));
}

} // namespace

void Classroom::Admit(const Request& request)
{
    if (request.Field("EIO") != "3" || request.Field("transport") != "websocket")
        throw Refusal(400, "Transport unknown");
    const int user = _backend.Holder(Tokens::Purpose::Access, request.Field("token"));
    // A count of 0 means that the token's holder does not teach this group.
    if (request.Field("role") != "teach" ||
        !_backend.database.Number("SELECT count(*) FROM groups WHERE id = ? AND teacher_id = ?",
                                  {request.Field("group"), user}))
        throw Refusal(403, "Access denied");
}

void Classroom::Open(QWebSocket& socket)
{
    if (_teacher) {
        // Cut off before closing, so that nothing more from the old socket reaches OnFrame and
        // mixes with the new lesson.
        _teacher->disconnect(this);
        _teacher->close();
    }
    _teacher = &socket;
    _group = QUrlQuery(socket.requestUrl()).queryItemValue("group").toInt();
    _present.clear();
    _answering.reset();
    connect(&socket, &QWebSocket::textMessageReceived, this, &Classroom::OnFrame);

    // The leading 0 opens the connection with its settings, and "40" then tells the client that it
    // is connected. Both go to _teacher, which therefore has to be set by now.
    SendFrame('0' + JsonText({{"sid", QUuid::createUuid().toString(QUuid::Id128).toStdString()},
                              {"upgrades", Json::array()},
                              {"pingInterval", 25'000},
                              {"pingTimeout", 60'000}}));
    SendFrame("40");
}

void Classroom::OnFrame(const QString& frame)
{
    _received << frame;
    if (frame.startsWith('2')) {
        // A ping is answered with its own payload: "2probe" gets "3probe".
        SendFrame('3' + frame.mid(1));
        return;
    }
    // "42" marks an event, followed by a JSON array with the name first and its data after it.
    // Other frames become null here and are ignored below.
    const Json event = frame.startsWith("42") ? ParseJson(frame.mid(2).toUtf8()) : Json();
    if (!event.is_array() || event.empty())
        return;
    if (event[0] == "start_lesson")
        StartLesson();
    else if (event[0] == "generate_sequance_custom" && event.size() > 1 && event[1].is_object())
        StartExercise(event[1]);
}

Json Classroom::OnlinePupils() const
{
    if (!_scripted)
        return Json::array();
    return _backend.database.Rows("SELECT online_pupils.* FROM online_pupils JOIN users ON id = user_id"
                                  " WHERE course_id = ? AND status = 0 ORDER BY id",
                                  {_group});
}

void Classroom::StartLesson()
{
    // Lists those already present; pupils who arrive later are announced one at a time by Join.
    Json present = Json::array();
    for (const auto& [pupil, exercises] : _present)
        present.push_back(pupil);
    const Json lesson{{"date_start", _backend.Now().toStdString()},
                      {"lesson_id", std::to_string(_group)},
                      {"sequence", ""},
                      {"stat", ""},
                      {"type", "eabacus"}};
    Emit("start_lesson_response", true);
    Emit("info_lesson", {{"users", present}, {"group_info", lesson}});

    // The delay adds up, so pupils arrive after 400, 800 and 1200 ms, and so on.
    milliseconds delay{};
    for (const Json& pupil : OnlinePupils())
        _backend.clock.After(delay += BetweenArrivals, _teacher,
                             [this, id = pupil["user_id"].get<int>()] { Join(id); });
}

void Classroom::StartExercise(const Json& exercise)
{
    _exercise = exercise;
    // Set after the copy, so it replaces any value the client sent. Each result carries it back,
    // which ties an answer to its exercise.
    _exercise["hashSequence"] = "exercise-" + std::to_string(++_exerciseCount);
    Emit("sequance", _exercise);

    // Has to come before the scheduling: it drops answers still due for the previous exercise and
    // will own the new ones.
    _answering = std::make_unique<QObject>();
    for (const Json& pupil : OnlinePupils())
        ScheduleAnswer(pupil);
}

void Classroom::ScheduleAnswer(const Json& pupil)
{
    const int id = pupil["user_id"];
    // A pupil who has not joined yet gets no answer scheduled, and the exercise does not count as
    // a turn.
    if (!_present.contains(id))
        return;
    const int wrongEvery = pupil["wrong_every"];
    const int turn = ++_present[id];
    // With wrong_every at 3, turns 3, 6 and 9 are one too high; 0 means no mistakes.
    const qint64 answer = RightAnswer() + (wrongEvery > 0 && turn % wrongEvery == 0 ? 1 : 0);

    const milliseconds thinking(pupil["think_ms"].get<int>());
    const milliseconds shown = SecondsIn(_exercise, "speed");
    // A product has to be answered while it is on the board; a sum can only be once all its numbers have been.
    const milliseconds delay = IsMultiplication()
                                   ? BeforeProduct + (shown > 0ms ? std::min(thinking, shown * 3 / 4) : thinking)
                                   : shown * std::ssize(MemberOf(_exercise, "sequence")) + thinking;
    _backend.clock.After(delay, _answering.get(), [this, id, answer] {
        // The pupil may have left while the answer was due.
        if (_present.contains(id))
            Answer(id, QString::number(answer));
    });
}

qint64 Classroom::RightAnswer() const
{
    if (IsMultiplication())
        return std::llround(NumberIn(_exercise, "abacus") * NumberIn(_exercise, "factor"));
    qint64 sum = 0;
    for (const Json& number : MemberOf(_exercise, "sequence"))
        sum += TextOf(number).toInt();
    return sum;
}

void Classroom::Join(int pupil)
{
    // A pupil who is already present keeps the turn count and is not announced again.
    if (_present.emplace(pupil, 0).second)
        Emit("connect_student", pupil);
}

void Classroom::Leave(int pupil)
{
    // Leaving forgets the turn count, so a pupil who returns starts again from 0.
    if (_present.erase(pupil) > 0)
        Emit("disconnect_student", pupil);
}

void Classroom::Answer(int pupil, const QString& response)
{
    // Repeats the exercise's settings beside the answer, with times in milliseconds although the
    // client sent seconds. Before any exercise the defaults apply, as _exercise is then an empty
    // object.
    const Json result{{"sequence", _exercise.value("sequence", Json::array())},
                      {"teachServer", true},
                      {"time_hint", SecondsIn(_exercise, "time_hint").count()},
                      {"speed", SecondsIn(_exercise, "speed").count()},
                      {"game", std::lround(NumberIn(_exercise, "game"))},
                      {"count_type", std::lround(NumberIn(_exercise, "count_type"))},
                      {"hashSequence", _exercise.value("hashSequence", "")}};
    Emit("result", {{"response", response.toStdString()}, {"token", pupil}, {"result", result}});
}

void Classroom::Emit(const char* event, const Json& data)
{
    SendFrame("42" + JsonText(Json::array({event, data})));
}

void Classroom::SendFrame(const QString& frame)
{
    // Frames without a connected teacher are dropped, not kept for the next one.
    if (IsTeacherConnected())
        _teacher->sendTextMessage(frame);
}

void Classroom::Cut()
{
    if (_teacher)
        _teacher->abort();
}

bool Classroom::IsTeacherConnected() const
{
    // The pointer turns null once the socket is deleted; the state check covers one that still
    // exists but is closing or closed.
    return _teacher && _teacher->state() == QAbstractSocket::ConnectedState;
}

} // namespace Standin
