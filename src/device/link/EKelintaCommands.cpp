/*
 * Turns commands for the device into frames and puts them into `requestHelper`; nothing here
 * writes to the socket itself. `RequestData` makes the bytes, mostly from `ProtocolID()`, which is
 * 0 until the device has reported its state. `ReAssign` and `SendTestClass1` also take part in the
 * state machine that `KeepAlive` runs: they, or their answers, set `tickFSM`. `SendTestTask` only
 * stores a task, which a later tick sends.
 */
#include "device/EKManager.h"
#include "device/link/EKDebug.h"
#include "device/link/EKelinta.h"
#include "device/protocol/RequestData.h"
#include "foundation/log/DebugEx.h"

using enum WsCommands;

namespace {

constexpr float PatientSeconds = 5.0f;
/// All six rods take part.
constexpr quint32 AllDigits = 0x00FFFFFF;

QString NameOf(TickFSMstate state)
{
    using enum TickFSMstate;
    // A state without a name here is shown by its number, so `TestStep` gives "6".
    switch (state) {
    case None: return "None";
    case IpUpdating: return "IpUpdating";
    case JustAssigned: return "JustAssigned";
    case StatusRequestSent: return "StatusRequestSent";
    case TestClass1sent: return "TestClass1sent";
    case Reconnect: return "Reconnect";
    case NOP: return "NOP";
    default: return QString::number(static_cast<int>(state));
    }
}

} // namespace

// An empty `frame` means there is nothing to send, and the call ends silently.
void EKelinta::Send(const QString& tag, const std::optional<BufferPut>& frame, DataId responseId, float timeout)
{
    if (frame)
        RequestBuilder::CreateAndSend(tag, requestHelper, *frame, responseId, timeout);
}

void EKelinta::SendEACommand(WsCommands command, DataId responseId, EKelintaRequest::Completion callback, bool force,
                             float timeout)
{
    auto chain = RequestBuilder::Create("SendEACommand " + EKProtocol::NameOf(command));
    chain.Add(RequestData::EACommandData(ProtocolID(), command), responseId, timeout).OnComplete(std::move(callback));
    // The last argument is the opposite of `force`.
    requestHelper.SendAndWaitRequest(std::move(chain), !force);
}

// Starts from an empty queue and goes in first, so requests left from an earlier connection do not
// run before the device is assigned. Their completions should therefore not be relied on across a
// reconnection.
void EKelinta::ReAssign()
{
    requestHelper.ClearRequests();
    RequestBuilder::Create("ReAssign")
        .Add(RequestData::AssignData(ProtocolID(), AllDigits), DataId::SetModeAck, PatientSeconds)
        .OnComplete({_lifetime, std::bind_front(&EKelinta::OnAssignAnswered, this)})
        .SendAsFirst(requestHelper);
}

void EKelinta::OnAssignAnswered(const EKelintaRequest& request, bool success)
{
    // No change of `tickFSM` here, so the tick goes on with whatever it was doing: in `Reconnect`
    // it reconnects again, in `IpUpdating` it counts towards the next lookup.
    if (!success)
        return;
    // The cast is unchecked. It holds because `ReAssign` asks for `SetModeAck`, and `response` is
    // read only after success.
    const AssignStatus verdict = static_cast<const MsgSetModeAckResponse&>(*request.response).appMsg.cmdAck;
    if (IsSuccess(verdict)) {
        tickFSM = TickFSMstate::JustAssigned;
        return;
    }
    EKDebug::LogError(*this, Title() + ": assign refused: " + AssignStatusDescription(verdict));
    // Kept last, because the manager may let go of the link here.
    if (_manager)
        _manager->DropRefusedLink(*this);
}

void EKelinta::SendUnassign(EKelintaRequest::Completion callback)
{
    // With `None` the ticks neither poll nor reconnect a device that is being released.
    tickFSM = TickFSMstate::None;
    SendEACommand(SERVER_COMMAND_UNASSIGN, DataId::SetModeAck, std::move(callback), true);
}

void EKelinta::UnAssign(const Callback<bool>& callback)
{
    if (!IsConnected()) {
        DebugEx::Log("Disconnect ekelinta");
        GiveUp();
        return;
    }
    // Drops what is still queued, so the release does not wait behind it. Unlike `SendUnassign`,
    // this leaves `tickFSM` as it is.
    requestHelper.ClearRequests();
    RequestBuilder::Create("UnAssign")
        .Add(RequestData::EACommandData(ProtocolID(), SERVER_COMMAND_UNASSIGN), DataId::SetModeAck)
        .OnComplete({Owner::Process(), [callback](const EKelintaRequest&, bool success) { callback(success); }})
        .Send(requestHelper);
}

// No answer is awaited, hence `DataId::None`.
void EKelinta::SendPowerOff()
{
    SendEACommand(SERVER_COMMAND_POWEROFF, DataId::None, {}, true);
}

void EKelinta::SendReset()
{
    SendEACommand(SERVER_COMMAND_RESET, DataId::None, {}, true);
}

void EKelinta::SendColorSensorTest()
{
    SendEACommand(SERVER_COMMAND_COLORSENSORTEST, DataId::None);
}

void EKelinta::SendSummaryReceived()
{
    SendEACommand(SERVER_COMMAND_SUMMARY_RECEIVED, DataId::None);
}

void EKelinta::SendStatisticsReceived()
{
    SendEACommand(SERVER_COMMAND_STOP_SENDING_STATISTICS, DataId::None);
}

void EKelinta::SendTime()
{
    Send("SendTime", RequestData::TimeData(), DataId::Status, PatientSeconds);
}

// Nothing is sent from here. The task waits in `_pendingTask` until a tick finds `tickFSM` in
// `JustAssigned`, `TestStep` or `NOP`.
void EKelinta::SendTestTask(const TestTaskOptions& options)
{
    if (_pendingTask) {
        DebugEx::LogError('$' + _mac + " sendTestTask conflict FSM=$" + NameOf(tickFSM));
        return;
    }
    const int marginMilliseconds = IsActive() ? 750 : 2500;
    _taskBlankTime = static_cast<float>(options.endTime - marginMilliseconds);
    _pendingTask = options;
}

// Requires a pending task, which `KeepAlive` checks. The task stays in `_pendingTask` after
// sending, so `SendTestTask` keeps refusing others until it is cleared.
void EKelinta::SendTestClass1()
{
    const std::vector<BufferPut> frames = RequestData::TestClass1Data(*_pendingTask);
    // A task that yields no frames is dropped with `tickFSM` untouched, so polling continues and a
    // new task is accepted.
    if (frames.empty()) {
        _pendingTask.reset();
        return;
    }
    tickCounter = 0;
    // Leaves the states that poll, so no status request is sent while the acknowledgement is
    // awaited.
    tickFSM = TickFSMstate::TestClass1sent;
    // `TaskTag` must be the tag, since `KeepAlive` looks for it with `Holds`.
    RequestBuilder::Create(TaskTag).AddRange(frames, DataId::TestClass1Ack).Send(requestHelper);
}

void EKelinta::DisableHint()
{
    if (IsConnected())
        Send("DisableHint", RequestData::SeaOffData(ProtocolID()), DataId::Status);
}

void EKelinta::SetColors(const ColorsEA& newColors)
{
    // Remembered even while disconnected; only the sending depends on the connection.
    colors = newColors;
    if (IsConnected()) {
        Send("WaitDigitsHint",
             RequestData::ColorsSEACheckData(ProtocolID(), colors, ColorsLed::GREEN, ColorsLed::GREEN), DataId::Status);
    }
}

// Unlike `SetColors`, stores nothing, awaits no answer and does not test the connection.
void EKelinta::SendColorsSEACheck(const ColorsEA& ledColors)
{
    Send("SendColorsSEACheck",
         RequestData::ColorsSEACheckData(ProtocolID(), ledColors, ColorsLed::ORANGE, ColorsLed::GREEN));
}

void EKelinta::SendColorsSEA(const ColorsEA& ledColors)
{
    Send("SendColorsSEA", RequestData::ColorsSEAData(ProtocolID(), ledColors));
}

void EKelinta::SendColorsMEA(const ColorsEA& ledColors)
{
    Send("SendColorsMEA", RequestData::ColorsMEAData(ProtocolID(), ledColors));
}

// `digits` is passed as it stands, which is -1 until the device has told its number.
void EKelinta::BackInputModeMEA()
{
    Send("BackInputModeMEA", RequestData::BackInputModeMEA(ProtocolID(), digits));
}

void EKelinta::OffMEA()
{
    Send("OffMEA", RequestData::OffMEA(ProtocolID()));
}
