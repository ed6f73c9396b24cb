#pragma once

#include "device/protocol/DeviceReplies.h"
#include "engine/core/Event.h"
#include "foundation/log/WSLogType.h"
#include "net/NetFwd.h"

class EKelinta;

/// Everything that device links report. Subscribers hear every device, and tell them apart by the first argument.
/// A handler may connect, disconnect or send to any link, also the one that raised the event.
struct IEKEvents
{
    template <class... Args>
    using LinkEvent = Event<EKelinta&, Args...>;

    // The connection. A link is connected from its first valid frame until its socket closes.
    LinkEvent<const QString&> OnMacConnecting;
    LinkEvent<const QString&> OnIpConnecting;
    /// With the number of address lookups that have failed in a row.
    LinkEvent<int> OnConnectingError;
    LinkEvent<bool> OnConnectionChanged;
    LinkEvent<> OnConnected;
    LinkEvent<> OnDisconnect;
    LinkEvent<bool> OnAssigned;
    LinkEvent<bool> OnPowerOff;
    /// With the seconds since the link connected.
    LinkEvent<float> OnTimeSynched;

    // The traffic.
    LinkEvent<const EKelintaRequest&> OnSend;
    LinkEvent<const EKelintaBaseResponse&> OnReceive;
    LinkEvent<float> OnPingUpdated;
    /// The link is null for a socket that no link owns.
    Event<EKelinta*, WSLogType, const QString&> OnLogMessage;

    // One for each kind of frame.
    LinkEvent<const MsgMyStateResponse&> OnMyState;
    LinkEvent<const MsgReadSSIDResponse&> OnReadSSID;
    LinkEvent<const MsgSetModeAckResponse&> OnSetModeAck;
    LinkEvent<const MsgStatusResponse&> OnStatus;
    LinkEvent<const MsgStatusResponse&> OnStatusStep;
    LinkEvent<const MsgTestClass1AckResponse&> OnTestClass1Ack;
    LinkEvent<const MsgTestClass1SummaryResponse&> OnGetSummary;
    LinkEvent<const MsgTestClass1StatsResponse&> OnGetStat;

    // What status frames tell.
    LinkEvent<TestFlags> OnTestFlagChanged;
    LinkEvent<int> OnDigitsChanged;
    LinkEvent<quint8, qint8> OnGetBatteryAndWiFi;

    // The step game.
    LinkEvent<quint32> OnStart;
    LinkEvent<TestStepState> OnTestStateChanged;
    LinkEvent<int> OnStepChanged;
    /// With the step and the device's match time.
    LinkEvent<int, float> OnStepCorrect;
    LinkEvent<int, float> OnStepHint;
    LinkEvent<int> OnButtonPressed;
    /// The last step is answered: whether a hint was shown, and the number on the beads.
    LinkEvent<bool, int> OnLessonStateEnding;
};
