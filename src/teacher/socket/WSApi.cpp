/*
 * Connects the teacher to one group's classroom and sends commands there. ConnectToGroup replaces
 * the socket and its request queue together, and most commands go through Queue, which drops them
 * while IsCutOff holds. stopKeepAlive silences the paced pings from a close until the event
 * handler sees the next socket's first message; that handler also calls StartLesson.
 */
#include "teacher/socket/WSApi.h"

#include "app/session/Session.h"
#include "device/link/RequestHelper.h"
#include "engine/core/Time.h"
#include "foundation/log/DebugEx.h"
#include "foundation/store/QuorApp.h"
#include "net/chains/RequestBuilder.h"
#include "net/events/WSAPICommands.h"
#include "net/rest/ApiHelper.h"
#include "net/socket/WebSocketEx.h"

#include <QRegularExpression>

namespace Api {
namespace {

const QString Ping = "2";
const QString ExerciseEvent = "generate_sequance_custom";

/// Without trailing zeros in the milliseconds.
QString UtcNowText()
{
    // Takes at most three zeros, with the point if nothing else follows it: 07.250 becomes 07.25,
    // and 10.000 becomes 10 with its own zero kept.
    static const QRegularExpression trailingZeros("\\.?0{0,3}$");
    return Time::Calendar().toUTC().toString("yyyy-MM-dd'T'HH:mm:ss.zzz").remove(trailingZeros) + 'Z';
}

// Returns the chain so that a further step or the sending can follow directly.
RequestBuilder& AddEvent(RequestBuilder& chain, const QString& name, const Json& payload)
{
    return chain.Add(name, WSAPICommands::GetCommnand(name, payload));
}

} // namespace

void WSApi::ConnectToGroup(const QString& role, int group)
{
    ForceCloseAsync();
    // A negative group number means a local group. This must be set before IsCutOff reads it, and
    // after the old socket was told to close, so that switching to a local group still ends the
    // old connection.
    isLocalGroup = group < 0;
    if (IsCutOff())
        return;

    InitEvents().SetWsApi(*this);
    QuorApp::ResetOnlineUsers();
    const QString url = ApiHelper::wsUrl() + "?role=" + role + "&group=" + QString::number(group) +
                        "&token=" + ApiHelper::token + "&EIO=3&transport=websocket";
    websocket = std::make_shared<WebSocketEx>(url, true, events.get(), WsTarget::ServerWSApi);
    // A new queue for each socket, because the helper is tied to the one it was made with.
    requestHelper = std::make_shared<RequestHelper>(websocket);
    websocket->ConnectAsync();
}

void WSApi::ForceCloseAsync()
{
    // Stops the pings at once, without waiting for the socket to report its close.
    stopKeepAlive = true;
    if (websocket)
        websocket->ForceCloseAsync();
}

void WSApi::KeepAlive()
{
    if (!stopKeepAlive)
        SendKeepAlive();
}

void WSApi::SendKeepAlive()
{
    Queue("keep_alive", Ping);
}

void WSApi::UpdateChannel()
{
    if (!stopKeepAlive)
        SendUpdateChannel();
}

void WSApi::SendUpdateChannel()
{
    QueueEvent("update_channel", UtcNowText());
}

void WSApi::StartLesson()
{
    // Both steps travel in one chain, the lesson's start ahead of the switch.
    const QString start = "start_lesson";
    RequestBuilder chain = RequestBuilder::Create(start);
    chain.Add(start, WSAPICommands::GetSimpleCommand(start));
    AddEvent(chain, "send_switch", "eabacus");
    if (requestHelper)
        chain.Send(*requestHelper);
}

void WSApi::GenerateSequanceCustom(const GenSeqCustomCmd& cmd)
{
    if (IsCutOff())
        DebugEx::Log("Cancel");
    else
        QueueEvent(ExerciseEvent, cmd);
}

void WSApi::SequanceCmd(const GenSeqCustomCmdMult& cmd)
{
    if (IsCutOff() || !requestHelper)
        return;
    // One chain keeps the replay signal ahead of the exercise.
    RequestBuilder chain = RequestBuilder::Create("sequence");
    AddEvent(chain, "replay_ready", true);
    AddEvent(chain, ExerciseEvent, cmd).Send(*requestHelper);
}

void WSApi::GenerateSequance(const GenSeqInitCmd& cmd)
{
    QueueEvent("generate_sequance", cmd);
}

void WSApi::SendRequest(const QString& message, const Callback<bool>& callback)
{
    // With no socket yet, nothing is sent and the callback is not called.
    if (websocket)
        websocket->SendAsync(message, callback);
}

void WSApi::ClearRequests()
{
    if (requestHelper)
        requestHelper->ClearRequests();
}

bool WSApi::IsCutOff() const
{
    // TestVar3 is set by AuthPage::Login when an offline user signs in.
    return isLocalGroup || Session::TestVar3();
}

void WSApi::Queue(const QString& tag, const QString& frame)
{
    // Frames refused here are dropped, not kept for a later connection.
    if (requestHelper && !IsCutOff())
        RequestBuilder::CreateAndSendString(tag, *requestHelper, frame);
}

void WSApi::QueueEvent(const QString& name, const Json& payload)
{
    Queue(name, WSAPICommands::GetCommnand(name, payload));
}

} // namespace Api
