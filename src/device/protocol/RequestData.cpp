#include "device/protocol/RequestData.h"

#include "device/EKUtils.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/prefs/PlayerPrefs.h"
#include "foundation/text/StringEx.h"

#include <algorithm>

using EKProtocol::NameOf;

namespace {

constexpr quint16 SetModeId = 0x8001;
constexpr quint16 TimeId = 0x8011;
constexpr quint16 WiFiConfigId = 0x8015;
constexpr quint16 WholeTaskId = 0x8081;
constexpr quint16 TaskChunkId = 0x0081;
constexpr quint16 TestStepId = 0x8087;

constexpr int TargetDigits = 8;
constexpr int TaskTargetDigits = 6;
constexpr std::size_t ItemsPerFrame = 20;

bool Fits(qint64 number, int digits)
{
    return number >= 0 && QString::number(number).size() <= digits;
}

/// Packed BCD: the decimal digits read as hexadecimal ones.
std::optional<quint32> ToBcd(qint64 number, int digits)
{
    if (Fits(number, digits))
        return QString::number(number).toUInt(nullptr, 16);
    DebugEx::LogError(QString("Target refused: %1 is not a number of 0 to %2 digits").arg(number).arg(digits));
    return std::nullopt;
}

template <class Enum>
quint8 Byte(Enum value)
{
    return static_cast<quint8>(value);
}

quint8 ColorOr(ColorsLed color, ColorsLed fallback)
{
    return Byte(color == ColorsLed::OFF ? fallback : color);
}

BufferPut SetMode(const QString& tag, int code, quint8 protocolId, quint8 mode, const QString& modeName)
{
    BufferPut frame(tag, code);
    frame.WriteUInt16LE(SetModeId, "WS_MSG_SETMODE").WriteUInt8(protocolId, "ProtocolID").WriteUInt8(mode, modeName);
    return frame;
}

/// A colour-mode frame up to its last LED slot.
BufferPut ColorMode(const QString& tag, quint8 protocolId, WsConstants mode, std::initializer_list<quint8> slotColors)
{
    static const QStringList SlotNames = {"LP1", "LP2", "LN1", "LN2", "LB1", "LB2", "LD"};
    BufferPut frame = SetMode(tag, 0, protocolId, Byte(mode), "Mode");
    auto name = SlotNames.begin();
    for (const quint8 color : slotColors)
        frame.WriteUInt8(color, *name++);
    return frame;
}

std::optional<BufferPut> EndWithDigits(BufferPut frame, int digits)
{
    const auto bcd = ToBcd(digits, TargetDigits);
    if (!bcd)
        return std::nullopt;
    return frame.WriteUInt32LE(*bcd, "digits", Json(digits)).WriteCRC16BE();
}

/// Six BCD digits under a top byte that holds the item's time multiplier.
std::optional<std::vector<quint32>> TaskItems(const TestTaskOptions& options)
{
    std::vector<quint32> items;
    for (std::size_t i = 0; i < options.sequence.size(); ++i) {
        const auto bcd = ToBcd(options.sequence[i], TaskTargetDigits);
        if (!bcd)
            return std::nullopt;
        const int given = i < options.timeoutsMultipliers.size() ? options.timeoutsMultipliers[i] : 0;
        const auto multiplier = static_cast<quint32>(given != 0 ? given : 1);
        items.push_back(*bcd | (0x7FU + multiplier) << 24U | 0x80000000U);
    }
    return items;
}

BufferPut TaskFrame(const TestTaskOptions& options, const std::vector<quint32>& items, std::size_t first)
{
    const bool isChunk = items.size() > ItemsPerFrame;
    const std::size_t end = std::min(first + ItemsPerFrame, items.size());

    BufferPut frame("SendTestClass1", Byte(WsConstants::WS_MSG_TESTCLASS1));
    frame.WriteUInt16LE(isChunk ? TaskChunkId : WholeTaskId)
        .WriteUInt8(static_cast<quint8>(first), "msgCnt")
        .WriteUInt8(static_cast<quint8>(end - first), end < items.size() ? "msgStep" : "offset")
        .WriteUInt32LE(options.testHash, "testHash");
    if (first == 0) {
        const bool isAsync = isChunk && options.inString;
        frame.WriteUInt64LE(options.startTime, "startTime")
            .WriteUInt16LE(options.timeoutHint, "timeoutHint")
            .WriteUInt16LE(options.timeoutCheck, "timeoutCheck")
            .WriteUInt16LE(static_cast<quint16>(items.size()), "sequenceLength")
            .WriteUInt8(isAsync ? 20 : 0, "asyncMatchT")
            .WriteUInt8(isAsync ? 10 : 0, "asyncShowT");
    }
    return frame.WriteUint8Array({items.data() + first, items.data() + end}, "tmpArr").WriteCRC16BE();
}

void LogTask(const TestTaskOptions& options)
{
    const Json json = {{"testHash", options.testHash},
                       {"sequence", options.sequence},
                       {"timeoutsMultipliers", options.timeoutsMultipliers},
                       {"inString", options.inString},
                       {"startTime", options.startTime},
                       {"endTime", options.endTime},
                       {"timeoutHint", options.timeoutHint},
                       {"timeoutCheck", options.timeoutCheck}};
    DebugEx::Log(StringEx::AddColorTag("SendTestClass1", Colors::BlueViolet, true) + ": " + StringEx::ToJson(json));
}

} // namespace

bool RequestData::IsValidTarget(qint64 number)
{
    return Fits(number, TargetDigits);
}

quint32 RequestData::ServerToken()
{
    bool isStored = false;
    const quint32 stored = PlayerPrefs::GetString("ServerToken").toUInt(&isStored);
    return isStored ? stored : EKUtils::GetRandomUint();
}

BufferPut RequestData::EACommandData(quint8 protocolId, WsCommands command)
{
    const QString name = NameOf(command);
    return SetMode(name, Byte(command), protocolId, Byte(command), "Command = " + name).WriteCRC16BE();
}

BufferPut RequestData::AssignData(quint8 protocolId, quint32 digitsOnEA)
{
    const quint8 assign = Byte(WsCommands::SERVER_COMMAND_ASSIGN);
    return SetMode("Assign", assign, protocolId, assign, "SERVER_COMMAND_ASSIGN")
        .WriteUInt32LE(ServerToken(), "ServerToken")
        .WriteUInt32LE(digitsOnEA, "digitsOnEA")
        .WriteCRC16BE();
}

BufferPut RequestData::TimeData()
{
    const quint64 now = EKUtils::GetNowUnixTime();
    return BufferPut("SendTime: " + EKUtils::TimeOfDay(now))
        .WriteUInt16LE(TimeId)
        .WriteUInt64LE(now, "time")
        .WriteCRC16BE();
}

BufferPut RequestData::SeaOffData(quint8 protocolId)
{
    return ColorMode("SeaOff", protocolId, WsConstants::WS_MSG_CONNECT_SEA_OFF, {}).WriteCRC16BE();
}

BufferPut RequestData::OffMEA(quint8 protocolId)
{
    return ColorMode("SeaOff", protocolId, WsConstants::WS_MSG_CONNECT_MEA_OFF, {}).WriteCRC16BE();
}

BufferPut RequestData::ColorsSEAData(quint8 protocolId, const ColorsEA& colors)
{
    using enum ColorsLed;
    return ColorMode("WS_MSG_CONNECT_SEA", protocolId, WsConstants::WS_MSG_CONNECT_SEA,
                     {Byte(colors.LP1), Byte(colors.LP2), ColorOr(colors.LN1, WHITE), ColorOr(colors.LN2, WHITE),
                      ColorOr(colors.LB1, WHITE), ColorOr(colors.LB2, ORANGE)})
        .WriteCRC16BE();
}

std::optional<BufferPut> RequestData::ColorsSEACheckData(quint8 protocolId, const ColorsEA& colors, ColorsLed lb2Color,
                                                         ColorsLed lDColor)
{
    return EndWithDigits(
        ColorMode("WS_MSG_CONNECT_SEA_CHECK_MODE", protocolId, WsConstants::WS_MSG_CONNECT_SEA_CHECK_MODE,
                  {Byte(colors.LP1), Byte(colors.LP2), Byte(colors.LN1), Byte(colors.LN2),
                   ColorOr(colors.LB1, ColorsLed::WHITE), ColorOr(colors.LB2, lb2Color), ColorOr(colors.LD, lDColor)}),
        colors.digits);
}

std::optional<BufferPut> RequestData::ColorsMEAData(quint8 protocolId, const ColorsEA& colors)
{
    using enum ColorsLed;
    return EndWithDigits(ColorMode("WS_MSG_CONNECT_SEA", protocolId, WsConstants::WS_MSG_CONNECT_MEA,
                                   {Byte(colors.LP1), Byte(colors.LP2), ColorOr(colors.LN1, WHITE),
                                    ColorOr(colors.LN2, WHITE), ColorOr(colors.LB1, WHITE), Byte(colors.LB2)}),
                         colors.digits);
}

std::optional<BufferPut> RequestData::BackInputModeMEA(quint8 protocolId, int digits)
{
    using enum ColorsLed;
    return EndWithDigits(
        ColorMode("SeaOff", protocolId, WsConstants::WS_MSG_CONNECT_MEA_INPUT_MODE,
                  {Byte(OFF), Byte(OFF), Byte(WHITE), Byte(WHITE), Byte(WHITE), Byte(ORANGE), Byte(OFF)}),
        digits);
}

std::optional<BufferPut> RequestData::TestStepData(quint8 testOfs, TestMode testMode, quint32 testHash,
                                                   qint64 tgtNumber, quint16 timeOutMatch)
{
    const auto target = ToBcd(tgtNumber, TargetDigits);
    if (!target)
        return std::nullopt;
    return BufferPut("TestStep", Byte(WsCommands::MSG_TESTSTEP))
        .WriteUInt16LE(TestStepId, "MSG_TESTSTEP")
        .WriteUInt8(testOfs, "testOfs")
        .WriteUInt8(Byte(testMode), "testMode", Json(NameOf(testMode)))
        .WriteUInt32LE(testHash, "testHash")
        .WriteUInt32LE(*target, "tgtNumber", Json(tgtNumber))
        .WriteUInt16LE(timeOutMatch, "timeOutMatch")
        .WriteCRC16BE();
}

std::vector<BufferPut> RequestData::TestClass1Data(const TestTaskOptions& options)
{
    LogTask(options);
    std::vector<BufferPut> frames;
    if (const auto items = TaskItems(options)) {
        for (std::size_t first = 0; first < items->size(); first += ItemsPerFrame)
            frames.push_back(TaskFrame(options, *items, first));
    }
    return frames;
}

BufferPut RequestData::WIFIStartData(WsCommands command)
{
    return SetMode(NameOf(command), Byte(command), 0, 0, "Command").WriteCRC16BE();
}

std::optional<BufferPut> RequestData::RecordWiFiData(const QString& ssid, const QString& password)
{
    if (ssid.toUtf8().size() > MaxSsidBytes || password.toUtf8().size() > MaxPasswordBytes) {
        DebugEx::LogError(QString("WiFi data refused: the network name may have %1 bytes and the password %2")
                              .arg(MaxSsidBytes)
                              .arg(MaxPasswordBytes));
        return std::nullopt;
    }
    return BufferPut("RecordWiFiData, " + ssid)
        .WriteUInt16LE(WiFiConfigId, "WS_MSG_CFG")
        .WriteUInt8(0)
        .WriteUInt8(0)
        .Put(ssid, MaxSsidBytes + 1, "ssid")
        .PutSecret(password, MaxPasswordBytes + 1, "password")
        .WriteCRC16BE();
}

BufferPut RequestData::ModeAfterSSidData()
{
    constexpr quint8 ReadBackSsid = 8;
    return SetMode("SendModeAfterSSid", 0, 0, ReadBackSsid, "Command").WriteUInt8(0, "ssidIdx").WriteCRC16BE();
}

BufferPut RequestData::SuccessWifiData()
{
    constexpr quint8 IntoHomeNetwork = 241;
    return SetMode("SendSuccessWifi", 0, 0, Byte(WsCommands::SERVER_COMMAND_RESET), "Command")
        .WriteUInt8(IntoHomeNetwork)
        .WriteCRC16BE();
}
