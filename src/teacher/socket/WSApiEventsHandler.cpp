/*
 * Decodes the classroom server's frames, updates the pupils online in QuorApp and raises events
 * for the screens. OnMessage parses and checks a frame, Handle acts on its kind, and TakeResult
 * marks an answer before passing it on. The hash from the latest sequance event is remembered, so
 * that answers can be matched to the current exercise. SetWsApi must come before any frame, since
 * the handlers use that pointer unchecked.
 */
#include "teacher/socket/WSApiEventsHandler.h"

#include "device/link/EKDebug.h"
#include "foundation/log/DebugEx.h"
#include "foundation/store/QuorApp.h"
#include "net/socket/WebSocketEx.h"
#include "teacher/game/GameSettingsPanel.h"
#include "teacher/lesson/LessonManager.h"
#include "teacher/results/StatGamePanel.h"
#include "teacher/screens/QuorUIManager.h"
#include "teacher/socket/WSApi.h"
#include "teacher/socket/WSApiParser.h"

namespace Api {
namespace {

/// The server has let the client in.
constexpr int ConnectPacket = 40;

void Announce(int student)
{
    WSApiEventsHandler::connectedStudentCall.Raise(student);
}

} // namespace

void WSApiEventsHandler::OnFirstMessage(WebSocketEx&)
{
    // Lets the paced pings begin, now that the server has spoken.
    wsApi->stopKeepAlive = false;
}

void WSApiEventsHandler::OnMessage(WebSocketEx& sender, const MessageEventArgs& e)
{
    const QString host = QUrl(sender.StringUrl).host();
    EKDebug::LogReceive(&sender, host, host + ": " + e.Data);
    if (e.Data.isEmpty())
        return;
    const auto event = WSApiParser::GetEventType(e.Data);
    // Rejects frames that gave no event as well as keys outside the known range, before Handle
    // switches on them.
    if (!event || event->key < WSApiEvent::none || event->key > WSApiEvent::start_lesson_response)
        DebugEx::LogError("Event not found: " + (event ? event->GetString() : QString()));
    else if (!Handle(*event))
        DebugEx::LogError("Malformed event data: " + event->GetString());
}

void WSApiEventsHandler::OnError(WebSocketEx&, const ErrorEventArgs& e)
{
    DebugEx::Log("Error: " + e.Message);
}

void WSApiEventsHandler::OnClose(WebSocketEx& sender, const std::optional<CloseEventArgs>&)
{
    // The previous group's socket may take its leave after the next one has opened.
    if (&sender != wsApi->websocket.get())
        return;
    wsApi->stopKeepAlive = true;
    // Requests still waiting were meant for the closed socket.
    wsApi->ClearRequests();
}

bool WSApiEventsHandler::Handle(const WsApiBase& event)
{
    // Runs the action only when the data could be read, and reports whether it could, which
    // becomes Handle's result.
    const auto with = [](const auto& data, const auto& act) {
        if (data)
            act(*data);
        return data.has_value();
    };
    // A null payload counts as pupil 0 rather than as malformed. The value is used only by the
    // connect and disconnect cases.
    const auto student = event.json.is_null() ? 0 : JsonEx::As<int>(event.json);

    switch (event.key) {
    case WSApiEvent::none:
        if (event.id == ConnectPacket)
            wsApi->StartLesson();
        return true;
    case WSApiEvent::result:
        return with(event.Get<ResultEvent>(), [this](const ResultEvent& answer) { TakeResult(answer); });
    case WSApiEvent::connect_student:
        return with(student, [](int id) {
            // The store is updated before the event is raised, so listeners already find the pupil
            // online.
            QuorApp::ConnectStudent(id);
            Announce(id);
        });
    case WSApiEvent::disconnect_student:
        return with(student, [](int id) {
            QuorApp::DisconnectStudent(id);
            disconnectedStudentCall.Raise(id);
        });
    case WSApiEvent::sequance:
        return with(event.Get<SequanceEvent>(), [this](const auto& news) { _currentHash = news.hashSequence; });
    case WSApiEvent::info_lesson:
        return with(event.Get<InfoLessonEvent>(), [](const InfoLessonEvent& lesson) {
            // The whole list is stored first, then each pupil is announced in turn.
            QuorApp::ConnectStudents(lesson.users);
            std::ranges::for_each(lesson.users, Announce);
        });
    // Known kinds that need no action are not reported as malformed.
    default: return true;
    }
}

// Takes its own copy because the marking rewrites fields of the answer.
void WSApiEventsHandler::TakeResult(ResultEvent answer) const
{
    using namespace Quillon;
    const auto* lessons = LessonManager::I();
    // Correctness is decided here, over whatever the server sent; without a lesson manager the
    // answer counts as wrong.
    answer.result.isCorrect = lessons && lessons->CheckResult(answer.responseInt(), lessons->sentMultIndex);
    // For multiplication the speed comes from the settings panel, times 1000: a selected 2 is
    // passed on as 2000.
    if (const TaskGame* task = StatGamePanel::CurrentTask(); task && task->multiply())
        answer.result.speed = QuorUIManager::I()->GetPanel<GameSettingsPanel>()->SelectedSpeed() * 1000;

    // An answer without a hash is accepted. One with a different hash belongs to another exercise
    // and is dropped with a warning, so a late reply cannot count for the current one.
    if (answer.result.hashSequence.isEmpty() || answer.result.hashSequence == _currentHash)
        recievedResultCall.Raise(answer);
    else
        DebugEx::LogWarning("Wsapiresult: _currentHash != result.result.hashSequence");
}

} // namespace Api
