#pragma once

#include "device/protocol/DeviceMessages.h"

/// The two header bytes that every frame from a device begins with.
struct EKelintaBaseResponse
{
    EKelintaBaseResponse() = default;
    explicit EKelintaBaseResponse(QByteArrayView frame);
    EKelintaBaseResponse(const EKelintaBaseResponse&) = default;
    EKelintaBaseResponse& operator=(const EKelintaBaseResponse&) = default;
    virtual ~EKelintaBaseResponse() = default;

    /// `None` for a frame too short to have a kind.
    static DataId GetDataId(QByteArrayView frame);
    static DataId GetDataId(const QString& text);

    ConnectionStatus Status() const;
    virtual Json ToJson() const;

    DataId dataId = DataId::None;
    bool finalBit = false;
    bool assigned = false;  ///< The device is assigned to an application.
    bool testClass = false; ///< A whole task is running.
    bool isMaster = false;  ///< The application it is assigned to is this one.
    bool timeRq = false;
    bool ntpTime = false; ///< The device's clock is set.
    bool poweringOff = false;
};

/// A whole frame: its header and its payload.
template <class Payload>
struct EKelintaResponse : EKelintaBaseResponse
{
    EKelintaResponse() = default;
    explicit EKelintaResponse(QByteArrayView frame) : EKelintaBaseResponse(frame) { appMsg.Read(frame); }

    Json ToJson() const override
    {
        Json json = EKelintaBaseResponse::ToJson();
        json["appMsg"] = appMsg.ToJson();
        return json;
    }

    Payload appMsg;
};

using MsgMyStateResponse = EKelintaResponse<MsgMyState>;
using MsgSetModeAckResponse = EKelintaResponse<MsgSetModeAck>;
using MsgStatusResponse = EKelintaResponse<MsgStatus>;
using MsgReadSSIDResponse = EKelintaResponse<MsgReadSSID>;
using MsgTestClass1AckResponse = EKelintaResponse<MsgTestClass1Ack>;
using MsgTestClass1SummaryResponse = EKelintaResponse<MsgTestClass1Summary>;
using MsgTestClass1StatsResponse = EKelintaResponse<MsgTestClass1Stats>;
