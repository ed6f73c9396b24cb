#include "app/AppSettings.h"
#include "device/EKManager.h"
#include "device/discovery/LocalScanManager.h"
#include "device/games/TestStepGame.h"
#include "device/link/EKDebug.h"
#include "device/link/EKelinta.h"
#include "device/protocol/Crc16.h"
#include "device/protocol/WsParser.h"
#include "device/registry/EKConfig.h"
#include "engine/core/Time.h"
#include "net/testing/TestHelper.h"

void EKelinta::ProcessResponse(const MessageEventArgs& message)
{
    const QByteArray& frame = message.RawData;
    if (_deleted || !_manager)
        return;
    if (!Crc16::IsIntact(frame)) {
        EKDebug::LogError(*this, "Ekelinta: Wrong CRC\n" + EKDebug::RawText(frame));
        return;
    }
    const auto reply = WsParser::Parse(frame);
    Raise(&IEKEvents::OnReceive, *reply);
    if (_deleted || IsAnotherDevice(*reply))
        return;
    if (reply->poweringOff) {
        _manager->PowerOffHandle(*this);
        return;
    }

    EKDebug::LogReply(this, *reply, message);
    HandleHeader(*reply);
    if (!_deleted)
        HandlePayload(*reply);
    if (_deleted)
        return;
    requestHelper.WsMessage(reply->dataId, reply);
    if (!IsConnected())
        SetConnected(true);
}

/// Routers hand a device's old address to the next one that asks.
bool EKelinta::IsAnotherDevice(const EKelintaBaseResponse& reply)
{
    const auto* state = dynamic_cast<const MsgMyStateResponse*>(&reply);
    if (!state || mode != EKMode::Connected || _mac.isEmpty() || state->appMsg.MAC == _mac)
        return false;
    EKDebug::LogWarning(*this, QString("%1: %2 answers at %3").arg(Title(), state->appMsg.MAC, ip));
    LocalScanManager::DeleteFromCache(_mac);
    GiveUp();
    return true;
}

void EKelinta::HandleHeader(const EKelintaBaseResponse& reply)
{
    const std::optional<bool> wasAssigned = std::exchange(_wasAssigned, reply.assigned);
    if (wasAssigned && *wasAssigned != reply.assigned && mode == EKMode::Connected) {
        if (!EKConfig::EKelintaOn())
            _manager->DisconnectByMac(_mac);
        Raise(&IEKEvents::OnAssigned, reply.assigned);
        if (_deleted)
            return;
    }
    lastReceiveTime = Time::Real();

    if (mode == EKMode::Connected && tickFSM != TickFSMstate::None) {
        if (!std::exchange(TimeSynched, reply.ntpTime) && reply.ntpTime)
            Raise(&IEKEvents::OnTimeSynched, static_cast<float>(Time::Real() - _connectedTime));
        if (!reply.ntpTime)
            SendTime();
    }
    if (_gameFlags != TestFlags::GM_WAIT && !_mea && !_studentMea)
        OffMEA();
    Status = reply.Status();
    tickCounter = 0;
}

void EKelinta::HandlePayload(EKelintaBaseResponse& reply)
{
    switch (reply.dataId) {
    case DataId::MyState: HandleState(static_cast<MsgMyStateResponse&>(reply)); break;
    case DataId::SetModeAck: Raise(&IEKEvents::OnSetModeAck, static_cast<MsgSetModeAckResponse&>(reply)); break;
    case DataId::Status:
    case DataId::StatusStep: HandleStatus(static_cast<MsgStatusResponse&>(reply)); break;
    case DataId::ReadSSID: Raise(&IEKEvents::OnReadSSID, static_cast<MsgReadSSIDResponse&>(reply)); break;
    case DataId::TestClass1Ack: HandleTaskAck(static_cast<MsgTestClass1AckResponse&>(reply)); break;
    case DataId::TestClass1Summary: {
        auto& summary = static_cast<MsgTestClass1SummaryResponse&>(reply);
        summary.appMsg.digits = digits;
        SendSummaryReceived();
        Raise(&IEKEvents::OnGetSummary, summary);
        break;
    }
    case DataId::TestClass1Stats:
        SendStatisticsReceived();
        Raise(&IEKEvents::OnGetStat, static_cast<MsgTestClass1StatsResponse&>(reply));
        break;
    default: break;
    }
}

void EKelinta::HandleState(const MsgMyStateResponse& reply)
{
    const MsgMyState& state = reply.appMsg;
    _lastState = state;
    _mac = state.MAC;
    Raise(&IEKEvents::OnMyState, reply);

    const bool isTooOld = AppSettings::IsNeedEKUpdate(state.FirmwareVersion, state.FirmwareSubVersion);
    if ((mode == EKMode::Connected && isTooOld) || TestHelper::IsNeedUpdate) {
        _manager->RefuseOldFirmware(*this, state);
    } else {
        _manager->noUpdatedEkelintas.remove(_mac);
        AppSettings::SetCurrentVersion(state.FirmwareVersion, state.FirmwareSubVersion);
    }
}

void EKelinta::HandleStatus(const MsgStatusResponse& reply)
{
    const MsgStatus& status = reply.appMsg;
    const bool digitsChanged = std::exchange(digits, status.Digits) != status.Digits;
    batteryLevel = status.BatteryLevel;
    wifiRSSI = status.WiFi_RSSI;
    tickFSM = TickFSMstate::NOP;
    if (std::exchange(_gameFlags, status.TestFlags) != status.TestFlags)
        Raise(&IEKEvents::OnTestFlagChanged, status.TestFlags);
    if (digitsChanged)
        Raise(&IEKEvents::OnDigitsChanged, digits);
    Raise(&IEKEvents::OnGetBatteryAndWiFi, batteryLevel, wifiRSSI);

    if (reply.dataId == DataId::Status) {
        Raise(&IEKEvents::OnStatus, reply);
        return;
    }
    if (gameStepActive && !_deleted)
        Poll();
    Raise(&IEKEvents::OnStatusStep, reply);
}

void EKelinta::HandleTaskAck(const MsgTestClass1AckResponse& reply)
{
    const bool isInFlight = requestHelper.IsInFlight(TaskTag);
    if (!isInFlight && tickFSM != TickFSMstate::TestClass1sent)
        Disconnect();

    if (reply.appMsg.testAck != TestClassStatus::WS_ACK_TESTCLASS_OK)
        HandleTaskRefusal(reply.appMsg.testAck);
    else if (!isInFlight || !requestHelper.HasUnsentRequests())
        _pendingTask.reset();
    tickFSM = TickFSMstate::NOP;
    Raise(&IEKEvents::OnTestClass1Ack, reply);
}

void EKelinta::HandleTaskRefusal(TestClassStatus reason)
{
    constexpr int TriesOfDamagedTask = 4;
    if (!EKProtocol::IsKnown(reason))
        return;
    EKDebug::LogError(*this, "Task not valid: " + EKProtocol::NameOf(reason));
    if (reason == TestClassStatus::WS_ACK_TESTCLASS_ERROR_DATA && ++_taskRetries < TriesOfDamagedTask) {
        Disconnect();
        return;
    }
    _taskRetries = 0;
    _pendingTask.reset();
    requestHelper.Cancel(TaskTag);
}
