#pragma once

#include "engine/core/Event.h"
#include "net/events/ClassroomEvents.h"
#include "net/socket/IWebSocketEvents.h"

namespace Api {

class WSApi;

/// Turns the classroom server's frames into the list of pupils online and into marked answers.
class WSApiEventsHandler : public IWebSocketEvents
{
public:
    static inline Event<int> connectedStudentCall;
    static inline Event<int> disconnectedStudentCall;
    static inline Event<const ResultEvent&> recievedResultCall;
    // Reserved: the server's events of these kinds are ignored.
    static inline Event<const QString&> recievedStatusEACall;
    static inline Event<const QString&> recievedStatisticCall;
    static inline Event<const QString&> connectedTeacherCall;
    static inline Event<const QString&> disconnectedTeacherCall;
    static inline Event<const QString&> recievedSeqCall;

    void SetWsApi(WSApi& owner) { wsApi = &owner; }

    void OnFirstMessage(WebSocketEx& sender) override;
    void OnMessage(WebSocketEx& sender, const MessageEventArgs& e) override;
    void OnError(WebSocketEx& sender, const ErrorEventArgs& e) override;
    void OnClose(WebSocketEx& sender, const std::optional<CloseEventArgs>& e) override;

private:
    /// False when the event's data is of no use.
    bool Handle(const WsApiBase& event);
    void TakeResult(ResultEvent answer) const;

    /// Owns this handler.
    WSApi* wsApi = nullptr;
    QString _currentHash;
};

} // namespace Api
