#include "device/protocol/DeviceMessages.h"

#include "app/AppSettings.h"
#include "device/games/TaskGame.h"
#include "device/protocol/DeviceReplies.h"
#include "device/protocol/MiniBinaryParser.h"

#include <algorithm>

using EKProtocol::NameOf;
using MiniBinaryParser::Parse;
using MiniBinaryParser::Symbol;
using namespace MiniBinaryParser::From;

namespace {

constexpr qsizetype HeaderSize = 2;
constexpr qsizetype StatusBigEndianSize = 6;
constexpr qsizetype StatusHeadSize = 8;

QByteArrayView Skip(QByteArrayView bytes, qsizetype count)
{
    return bytes.sliced(std::min(count, bytes.size()));
}

template <class Enum>
Symbol EnumByte(Enum& field)
{
    return Byte([&field](quint8 value) { field = static_cast<Enum>(value); });
}

TestStepState FromOldCode(quint8 code)
{
    switch (static_cast<OldTestStepState>(code)) {
    case OldTestStepState::Error100: return TestStepState::Error100;
    case OldTestStepState::Stop: return TestStepState::Stop;
    case OldTestStepState::End: return TestStepState::End;
    case OldTestStepState::Error_OtherGameActive:
    case OldTestStepState::Error_BadParameter:
    case OldTestStepState::Error_BadHash: return TestStepState::WaitStartTime;
    default: return static_cast<TestStepState>(code);
    }
}

} // namespace

QByteArrayView AppMsgBase::GetBytesForParse(QByteArrayView frame)
{
    return Skip(frame, HeaderSize);
}

quint32 AppMsgBase::GetBit24(const QByteArray& bytes, bool isLittleEndian)
{
    return BitConverterEx::ToUInt32(bytes + '\0', isLittleEndian ? Endian::Little : Endian::Big);
}

QString AppMsgBase::GetASCIIString(const QByteArray& bytes)
{
    QString text;
    for (const char byte : bytes)
        text += static_cast<quint8>(byte) < 0x80 ? QLatin1Char(byte) : QLatin1Char('?');
    return text;
}

QString AppMsgBase::GetHexFromBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

int AppMsgBase::GetIntFromBytes(const QByteArray& bytes)
{
    bool isNumber = false;
    const int number = bytes.toHex().toInt(&isNumber);
    if (!isNumber)
        throw std::runtime_error("Digits are not a decimal number: " + bytes.toHex().toStdString());
    return number;
}

void MsgMyState::Read(QByteArrayView frame)
{
    constexpr qsizetype MacSize = 6;
    Parse(GetBytesForParse(frame), Endian::Little,
          {Field(ProtocolID), Field(FirmwareVersion), Field(FirmwareSubVersion), Field(HardwareVersion),
           Field(codeImgCRC32), Field(BootType), Field(WiFi_RSSI), Field(BatteryLevel), Field(APcred), Field(dummyS1),
           Bytes(8, [this](const QByteArray& bytes) { DeviceIDRaw = bytes; }), Field(dummyS2),
           Bytes(3, [this](const QByteArray& bytes) { digits = GetBit24(bytes, true); })});
    DeviceID = GetASCIIString(DeviceIDRaw);
    MAC = QString::fromLatin1(DeviceIDRaw.left(MacSize).toHex('-').toUpper());
}

Json MsgMyState::ToJson() const
{
    return {{"ProtocolID", ProtocolID},
            {"FirmwareVersion", FirmwareVersion},
            {"FirmwareSubVersion", FirmwareSubVersion},
            {"HardwareVersion", HardwareVersion},
            {"codeImgCRC32", codeImgCRC32},
            {"BootType", BootType},
            {"WiFi_RSSI", WiFi_RSSI},
            {"BatteryLevel", BatteryLevel},
            {"APcred", APcred},
            {"DeviceID", DeviceID},
            {"MAC", MAC},
            {"digits", digits}};
}

void MsgSetModeAck::Read(QByteArrayView frame)
{
    Parse(GetBytesForParse(frame), Endian::Little, {Field(status), Field(masterToken), EnumByte(cmdAck)});
}

Json MsgSetModeAck::ToJson() const
{
    return {{"status", status}, {"masterToken", masterToken}, {"cmdAck", NameOf(cmdAck)}};
}

void MsgStatusBase::Read(QByteArrayView frame)
{
    const QByteArrayView payload = GetBytesForParse(frame);
    const auto readDigits = [this](const QByteArray& bytes) {
        DigitsRaw = GetHexFromBytes(bytes);
        Digits = GetIntFromBytes(bytes);
    };
    Parse(payload, Endian::Big, {EnumByte(TestFlags), Bytes(3, readDigits), Field(NTPping)});
    Parse(Skip(payload, StatusBigEndianSize), Endian::Little, {Field(WiFi_RSSI), Field(BatteryLevel)});
}

Json MsgStatusBase::ToJson() const
{
    return {{"TestFlags", NameOf(TestFlags)}, {"DigitsRaw", DigitsRaw},      {"Digits", Digits}, {"NTPping", NTPping},
            {"WiFi_RSSI", WiFi_RSSI},         {"BatteryLevel", BatteryLevel}};
}

void MsgStatus::Read(QByteArrayView frame)
{
    MsgStatusBase::Read(frame);
    if (EKelintaBaseResponse::GetDataId(frame) != DataId::StatusStep)
        return;

    quint8 stateByte = 0;
    Parse(Skip(GetBytesForParse(frame), StatusHeadSize), Endian::Little,
          {Field(testHash), Field(step), Field(stateByte), Field(matchTime)});
    if (AppSettings::EK_3_114_OR_NEWER) {
        rawState = stateByte;
        state = static_cast<TestStepState>(stateByte & 0x1F);
        btnCount = stateByte >> 5;
    } else {
        state = FromOldCode(stateByte);
    }
}

Json MsgStatus::ToJson() const
{
    Json json = MsgStatusBase::ToJson();
    json["testHash"] = testHash;
    json["step"] = step;
    json["state"] = NameOf(state);
    json["btnCount"] = btnCount;
    json["matchTime"] = matchTime;
    return json;
}

void MsgReadSSID::Read(QByteArrayView frame)
{
    Parse(GetBytesForParse(frame), Endian::Little,
          {Field(ssidIdx), Field(pwdCRC32), Bytes(32, [this](const QByteArray& bytes) { readSsidRaw = bytes; })});
    readSsid = GetASCIIString(readSsidRaw);
}

Json MsgReadSSID::ToJson() const
{
    return {{"ssidIdx", ssidIdx}, {"pwdCRC32", pwdCRC32}, {"readSsid", readSsid}};
}

void MsgTestClass1Ack::Read(QByteArrayView frame)
{
    Parse(GetBytesForParse(frame), Endian::Little, {Field(testHash), EnumByte(testAck)});
}

Json MsgTestClass1Ack::ToJson() const
{
    return {{"testHash", testHash}, {"testAck", NameOf(testAck)}};
}

void MsgTestClass1Summary::Read(QByteArrayView frame)
{
    std::vector<Symbol> layout = {Field(okNum), Field(okAverageMs), Field(dummy), Field(testHash)};
    for (quint32& word : a)
        layout.push_back(Field(word));
    Parse(GetBytesForParse(frame), Endian::Little, layout);
}

Json MsgTestClass1Summary::ToJson() const
{
    return {{"okNum", okNum}, {"okAverageMs", okAverageMs}, {"testHash", testHash}, {"a", a}, {"digits", digits}};
}

void MsgTestClass1Stats::Read(QByteArrayView frame)
{
    Parse(GetBytesForParse(frame), Endian::Little,
          {Field(offset), Field(count), Field(testHash),
           Bytes(96, [this](const QByteArray& bytes) { stats = BitConverterEx::GetUint16Array(bytes); })});
}

Json MsgTestClass1Stats::ToJson() const
{
    return {{"offset", offset}, {"count", count}, {"testHash", testHash}, {"stats", stats}};
}

std::optional<QString> MsgTestClass1Stats::GetMistakesString(const TaskGame& game) const
{
    const QStringList items = game.GetSequenceStrings();
    QStringList mistakes;
    qint64 sum = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(items.size(), std::ssize(stats)); ++i) {
        if (stats[static_cast<std::size_t>(i)] == 0)
            mistakes << (game.multiply() ? items[i] : QString::number(sum) + items[i]);
        sum += items[i].toInt();
    }
    if (mistakes.isEmpty())
        return std::nullopt;
    return (game.multiply() ? " " : "") + mistakes.join(", ");
}
