#pragma once

#include "standin/school/wire/JsonText.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <map>
#include <memory>

class QWebSocket;

namespace Standin {

struct Backend;
struct Request;

/// The classroom socket (socket.io 2.x over a websocket), with the pupils who take part from home.
/// It holds one lesson: a teacher who joins takes the place of the one before.
class Classroom : public QObject
{
public:
    explicit Classroom(Backend& backend) : _backend(backend) {}

    /// Refuses anyone but the teacher of the group asked for.
    void Admit(const Request& request);
    void Open(QWebSocket& socket);

    /// On, as at first, the group's online pupils join and answer by themselves. Off, a test speaks for them.
    void SetScripted(bool scripted) { _scripted = scripted; }
    void Join(int pupil);
    void Leave(int pupil);
    /// Answers the exercise that was sent last.
    void Answer(int pupil, const QString& response);
    void SendFrame(const QString& frame);
    /// Breaks the teacher's connection without a farewell.
    void Cut();

    bool IsTeacherConnected() const;
    /// The result of the exercise that was sent last.
    qint64 RightAnswer() const;
    /// Every frame from teachers, pings included.
    const QStringList& Received() const { return _received; }

private:
    void OnFrame(const QString& frame);
    void StartLesson();
    void StartExercise(const Json& exercise);
    void ScheduleAnswer(const Json& pupil);
    void Emit(const char* event, const Json& data);
    Json OnlinePupils() const;
    bool IsMultiplication() const { return _exercise.contains("factor"); }

    Backend& _backend;
    QPointer<QWebSocket> _teacher;
    int _group = 0;
    bool _scripted = true;
    /// The pupils who are present, with the number of exercises that each has been given.
    std::map<int, int> _present;
    Json _exercise = Json::object();
    int _exerciseCount = 0;
    /// Owns the answers that are due; replacing it calls them off.
    std::unique_ptr<QObject> _answering;
    QStringList _received;
};

} // namespace Standin
