#include "device/link/RequestHelper.h"

#include "device/link/EKDebug.h"
#include "device/link/EKelinta.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/socket/WebSocketEx.h"
#include "net/testing/FakeData.h"

namespace {

constexpr double ServerOpeningSeconds = 3.0;
constexpr float SlowReplySeconds = 1.0f;
constexpr float EmulatedErrorSeconds = 0.01f;

} // namespace

RequestHelper::~RequestHelper()
{
    Stop();
}

void RequestHelper::SendAndWaitRequest(RequestBuilder chain, bool addToLast)
{
    if (_link && _link->IsDeleted())
        return;
    std::erase_if(_waiting, [&](const auto& waiting) { return waiting->tag == chain.tag; });
    _waiting.insert(addToLast ? _waiting.end() : _waiting.begin(), std::make_shared<RequestBuilder>(std::move(chain)));
    if (!_current)
        StartNext();
}

void RequestHelper::ClearRequests()
{
    Stop();
    _waiting.clear();
    _current.reset();
}

void RequestHelper::Cancel(const QString& tag)
{
    std::erase_if(_waiting, [&](const auto& waiting) { return waiting->tag == tag; });
    if (IsInFlight(tag))
        StartNext();
}

void RequestHelper::Restart()
{
    Stop();
    if (!_current)
        return;
    _sentCount = 0;
    const Owner run = _run;
    const RoutineHandle routine = Component::PersistentHost()->StartRoutine(Run(_current, run));
    if (run.IsAlive())
        _routine = routine;
}

void RequestHelper::Close()
{
    ClearRequests();
    if (WebSocketEx* socket = Socket())
        socket->CloseAsync();
}

void RequestHelper::WsMessage(DataId dataId, const std::shared_ptr<EKelintaBaseResponse>& reply)
{
    if (dataId != _waitDataId)
        return;
    if (_awaiting)
        _awaiting->response = reply;
    _isAnswered = true;
    _waitDataId = DataId::None;
}

void RequestHelper::WsMessage(DataId dataId, const QString& text)
{
    if (dataId == _waitDataId && _awaiting)
        _awaiting->rawResponse = text;
    WsMessage(dataId, std::shared_ptr<EKelintaBaseResponse>());
}

bool RequestHelper::Holds(const QString& tag) const
{
    return IsInFlight(tag) || std::ranges::any_of(_waiting, [&](const auto& chain) { return chain->tag == tag; });
}

WebSocketEx* RequestHelper::Socket() const
{
    return _link ? _link->Socket() : _serverSocket.get();
}

bool RequestHelper::IsOpen() const
{
    return Socket() && Socket()->IsConnected();
}

void RequestHelper::StartNext()
{
    _current.reset();
    if (!_waiting.empty()) {
        _current = _waiting.front();
        _waiting.pop_front();
    }
    Restart();
}

void RequestHelper::Stop()
{
    _run.Renew();
    _routine.Stop();
    Expect(DataId::None, nullptr);
}

Routine RequestHelper::Run(std::shared_ptr<RequestBuilder> chain, Owner run)
{
    for (EKelintaRequest& request : chain->requests) {
        if (!IsOpen())
            co_await WaitForSocket();
        Send(request, run);
        if (!run.IsAlive())
            co_return;

        const float limit = LimitOf(request);
        co_await Until([&] { return _isAnswered || Time::Real() - _sentAt > limit; });
        const bool success = _isAnswered && !_sendFailed;
        Conclude(request, success);
        if (!success || !run.IsAlive())
            co_return;
    }
    StartNext();
}

Routine RequestHelper::WaitForSocket()
{
    if (_link) {
        _link->ForceReconnect();
        co_await WaitResponse(DataId::MyState);
    } else {
        const double start = Time::Real();
        co_await Until([&] { return IsOpen() || Time::Real() - start >= ServerOpeningSeconds; });
    }
}

Routine RequestHelper::WaitResponse(DataId dataId)
{
    Expect(dataId, nullptr);
    co_await Until([this] { return _isAnswered; });
}

void RequestHelper::Expect(DataId dataId, EKelintaRequest* request)
{
    _waitDataId = dataId;
    _awaiting = dataId != DataId::None ? request : nullptr;
    _isAnswered = false;
    _sendFailed = false;
}

void RequestHelper::Send(EKelintaRequest& request, const Owner& run)
{
    const auto link = _link ? _link->shared_from_this() : nullptr;
    Expect(request.responseId, &request);
    ++_sentCount;
    _sentAt = Time::Real();
    request.sendTime = static_cast<float>(_sentAt);
    request.urlHost = Socket()->Host();
    EKDebug::LogSend(*Socket(), request);
    if (link) {
        request.ekelinta = link;
        link->Raise(&IEKEvents::OnSend, request);
    }
    if (!run.IsAlive())
        return;

    const Callback<bool> sent(run, [this, awaitsReply = request.responseId != DataId::None](bool isSent) {
        _sendFailed = !isSent;
        _isAnswered = _isAnswered || !awaitsReply;
    });
    if (request.isRaw)
        Socket()->SendAsync(request.rawData, sent);
    else
        Socket()->SendAsync(request.data, sent);
}

float RequestHelper::LimitOf(const EKelintaRequest& request) const
{
    const bool emulatesError = request.responseId == DataId::Status && FakeData::EmulateStatusError();
    const float limit = emulatesError ? EmulatedErrorSeconds : request.timeout;
    return _link && _link->mode == EKMode::Setup ? 2 * limit : limit;
}

void RequestHelper::Conclude(const EKelintaRequest& request, bool success)
{
    const auto link = _link ? _link->shared_from_this() : nullptr;
    const QString failure = _sendFailed ? "Error reinit: " : "Timeout reinit: ";
    Expect(DataId::None, nullptr);

    if (link && !success) {
        const QString reason = StringEx::AddColorTag(failure, Colors::Red, true) + ' ' + ToString(request.responseId);
        EKDebug::LogSend(*Socket(), request, reason, true);
        link->ForceReconnect();
    } else if (link && request.responseId != DataId::None) {
        const auto seconds = static_cast<float>(Time::Real() - _sentAt);
        if (seconds > SlowReplySeconds)
            DebugEx::Log("Request time: " + Numbers::Fixed(seconds, 3));
        link->Raise(&IEKEvents::OnPingUpdated, seconds);
    }
    if (request.callback) {
        DebugEx::Log("OnCompletteCallback: " + request.tag);
        request.callback(request, success);
    }
}
