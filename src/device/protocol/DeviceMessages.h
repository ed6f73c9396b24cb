#pragma once

#include "device/protocol/EKProtocol.h"
#include "foundation/json/Json.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

struct TaskGame;

// The payloads of the frames that a device sends. `Read` takes the whole frame and throws std::runtime_error when the
// payload is too short or malformed.

/// The conversions that the payloads share.
struct AppMsgBase
{
    /// The frame without its two header bytes.
    static QByteArrayView GetBytesForParse(QByteArrayView frame);
    static quint32 GetBit24(const QByteArray& bytes, bool isLittleEndian);
    static QString GetASCIIString(const QByteArray& bytes);
    static QString GetHexFromBytes(const QByteArray& bytes);
    /// Packed BCD, most significant digits first.
    static int GetIntFromBytes(const QByteArray& bytes);
};

/// Who the device is; the first thing it says on every connection.
struct MsgMyState : AppMsgBase
{
    quint8 ProtocolID = 0;
    quint8 FirmwareVersion = 0;
    quint8 FirmwareSubVersion = 0;
    quint8 HardwareVersion = 0;
    quint32 codeImgCRC32 = 0;
    quint8 BootType = 0;
    qint8 WiFi_RSSI = 0;
    quint8 BatteryLevel = 0;
    quint8 APcred = 0;
    quint8 dummyS1 = 0;
    QByteArray DeviceIDRaw;
    QString DeviceID;
    QString MAC;
    quint8 dummyS2 = 0;
    quint32 digits = 0;

    void Read(QByteArrayView frame);
    Json ToJson() const;
};

struct MsgSetModeAck : AppMsgBase
{
    quint8 status = 0;
    quint32 masterToken = 0;
    AssignStatus cmdAck = AssignStatus::WS_SETMODE_RESP_OK;

    void Read(QByteArrayView frame);
    Json ToJson() const;
};

/// What every status frame tells: the game, the number on the beads, the signal and the battery.
struct MsgStatusBase : AppMsgBase
{
    EKProtocol::TestFlags TestFlags{-1};
    QString DigitsRaw;
    int Digits = 0;
    quint16 NTPping = 0;
    qint8 WiFi_RSSI = 0;
    quint8 BatteryLevel = 0;

    void Read(QByteArrayView frame);
    Json ToJson() const;
};

/// A status frame; the fields of a step game are read only from a `StatusStep` frame.
struct MsgStatus : MsgStatusBase
{
    quint32 testHash = 0;
    quint8 step = 0;
    quint8 rawState = 0;
    TestStepState state = TestStepState::WaitStartTime;
    int btnCount = 0;
    quint64 matchTime = 0;

    void Read(QByteArrayView frame);
    Json ToJson() const;
};

/// The network name that the device has stored.
struct MsgReadSSID : AppMsgBase
{
    quint8 ssidIdx = 0;
    quint32 pwdCRC32 = 0;
    QByteArray readSsidRaw;
    QString readSsid; ///< All 32 bytes as ASCII, with their trailing NULs.

    void Read(QByteArrayView frame);
    Json ToJson() const;
};

struct MsgTestClass1Ack : AppMsgBase
{
    quint32 testHash = 0;
    TestClassStatus testAck = TestClassStatus::WS_ACK_TESTCLASS_OK;

    void Read(QByteArrayView frame);
    Json ToJson() const;
};

struct MsgTestClass1Summary : AppMsgBase
{
    quint16 okNum = 0;
    quint16 okAverageMs = 0;
    quint16 dummy = 0;
    quint32 testHash = 0;
    std::array<quint32, 8> a{}; ///< Known to the firmware as a0 to a7.
    int digits = 0;             ///< Not on the wire: the link fills in the number on the beads.

    void Read(QByteArrayView frame);
    Json ToJson() const;
};

struct MsgTestClass1Stats : AppMsgBase
{
    quint8 offset = 0;
    quint8 count = 0;
    quint32 testHash = 0;
    std::vector<quint16> stats; ///< One for each item of the task; 0 marks a wrong answer.

    void Read(QByteArrayView frame);
    Json ToJson() const;

    /// The items answered wrongly, each after the sum that it started from ("12-3"); none when there are none.
    std::optional<QString> GetMistakesString(const TaskGame& game) const;
};
