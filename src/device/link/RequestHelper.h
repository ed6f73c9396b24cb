#pragma once

#include "engine/routines/Task.h"
#include "net/chains/RequestBuilder.h"

#include <deque>

class EKelinta;

/// The request queue of one socket. It sends one request at a time, each after the reply to the one before. A request
/// that fails leaves its chain in flight, and makes a device link reconnect.
class RequestHelper : public IRequestQueue
{
public:
    /// The link owns its queue.
    explicit RequestHelper(EKelinta& link) : _link(&link) {}
    explicit RequestHelper(std::shared_ptr<WebSocketEx> serverSocket) : _serverSocket(std::move(serverSocket)) {}
    ~RequestHelper() override;
    Q_DISABLE_COPY_MOVE(RequestHelper)

    void SendAndWaitRequest(RequestBuilder chain, bool addToLast) override;
    void ClearRequests() override;
    /// Drops the chain of that tag, waiting or in flight, and goes on with the others.
    void Cancel(const QString& tag);
    /// Sends the chain in flight again from its first request.
    void Restart();
    void Close();

    /// Any message of the awaited kind counts as the reply, whether or not the request caused it.
    void WsMessage(DataId dataId, const std::shared_ptr<EKelintaBaseResponse>& reply);
    void WsMessage(DataId dataId, const QString& text) override;

    bool IsInFlight(const QString& tag) const { return _current && _current->tag == tag; }
    /// In flight or waiting.
    bool Holds(const QString& tag) const;
    /// Whether the chain in flight has requests that are not sent yet.
    bool HasUnsentRequests() const { return _current && _sentCount < _current->requests.size(); }

private:
    WebSocketEx* Socket() const;
    bool IsOpen() const;
    void StartNext();
    void Stop();

    Routine Run(std::shared_ptr<RequestBuilder> chain, Owner run);
    Routine WaitForSocket();
    Routine WaitResponse(DataId dataId);
    void Expect(DataId dataId, EKelintaRequest* request);
    void Send(EKelintaRequest& request, const Owner& run);
    float LimitOf(const EKelintaRequest& request) const;
    void Conclude(const EKelintaRequest& request, bool success);

    EKelinta* _link = nullptr;
    std::shared_ptr<WebSocketEx> _serverSocket;

    std::deque<std::shared_ptr<RequestBuilder>> _waiting;
    std::shared_ptr<RequestBuilder> _current;
    std::size_t _sentCount = 0;
    RoutineHandle _routine;
    /// Ends with the run of the chain in flight, which any handler or callback may bring about.
    Lifetime _run;

    DataId _waitDataId = DataId::None;
    EKelintaRequest* _awaiting = nullptr;
    bool _isAnswered = false;
    bool _sendFailed = false;
    double _sentAt = 0.0;
};
