/*
 * Feeds hand-written frames to the parser of device messages and checks the fields, the connection
 * status and the refusals that come out. Frames are put together as hex text, mostly from a common
 * status head, and then turned into bytes. How a step state is read depends on a global firmware
 * setting, so the tests of step states set it before they parse. The last tests cover the mistakes
 * named from a task's statistics and the small pattern matcher for binary data.
 */
#include "device/protocol/WsParser.h"

#include "app/AppSettings.h"
#include "device/games/TaskGame.h"
#include "device/protocol/MiniBinaryParser.h"
#include "tests/device/Bytes.h"

#include <gmock/gmock.h>

namespace {

// Hex text, not bytes, so that it can be joined with other text before conversion. It holds the
// digits 012345, the ping 0102 with its high byte first, and the battery level 55, which is 85.
const QByteArray StatusHead = "07 012345 0102 C4 55";

// `stateByte` is one byte as hex text. Unlike the ping in the head, the hash and the match time
// after it have their low byte first. The result is dereferenced unchecked, so the frame must be
// one that parses.
MsgStatus StepStatus(const QByteArray& stateByte)
{
    const QByteArray frame = Sealed("D488" + StatusHead + "DDCCBBAA 03" + stateByte + "0807060504030201");
    return WsParser::Parse<MsgStatusResponse>(frame)->appMsg;
}

} // namespace

TEST(WsParser, ReadsAStateReport)
{
    const auto reply = WsParser::Parse<MsgMyStateResponse>(
        Sealed("8400 03 03 72 02 78563412 01 C4 55 00 00 3C61051122330000 00 030201"));

    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ntpTime);
    EXPECT_EQ(reply->appMsg.ProtocolID, 3);
    // 0x72 is 114, and the signal byte C4 is read as signed: 196 - 256 = -60.
    EXPECT_EQ(reply->appMsg.FirmwareSubVersion, 114);
    EXPECT_EQ(reply->appMsg.WiFi_RSSI, -60);
    EXPECT_EQ(reply->appMsg.MAC, "3C-61-05-11-22-33");
    EXPECT_EQ(reply->appMsg.digits, 0x010203U);
}

TEST(WsParser, TheHeaderTellsTheConnectionStatus)
{
    using enum ConnectionStatus;
    // The second byte is the same in all cases, so the first one alone decides the status.
    const std::pair<QByteArray, ConnectionStatus> cases[] = {
        {"80", Unassigned}, {"C0", OwnedByOther}, {"D0", WaitingTest}, {"F0", TestTask}, {"F1", PoweringOff}};
    for (const auto& [flags, status] : cases)
        EXPECT_EQ(WsParser::Parse(Sealed(flags + "10" + StatusHead))->Status(), status) << flags.toStdString();
}

TEST(WsParser, OnlyAStepStatusHasStepFields)
{
    AppSettings::EK_3_114_OR_NEWER = true;
    const MsgStatus step = StepStatus("43");
    EXPECT_EQ(step.TestFlags, TestFlags::GM_STEP);
    // The raw text keeps the leading zero that the number loses.
    EXPECT_EQ(step.DigitsRaw, "012345");
    EXPECT_EQ(step.Digits, 12345);
    EXPECT_EQ(step.NTPping, 0x0102);
    EXPECT_EQ(step.BatteryLevel, 85);
    EXPECT_EQ(step.testHash, 0xAABBCCDD);
    EXPECT_EQ(step.step, 3);
    EXPECT_EQ(step.state, TestStepState::CorrectAnswer);
    // With this setting the single byte 43 gives both the state and the button count.
    EXPECT_EQ(step.btnCount, 2);
    EXPECT_EQ(step.matchTime, 0x0102030405060708U);

    // The step bytes are present here too, but the second header byte is 10 instead of 88, so they
    // are not read and the hash stays 0.
    const auto plain =
        WsParser::Parse<MsgStatusResponse>(Sealed("D410" + StatusHead + "DDCCBBAA 03 43 0807060504030201"));
    EXPECT_EQ(plain->appMsg.testHash, 0U);
}

TEST(WsParser, TranslatesTheOtherFirmwaresStepStates)
{
    using enum TestStepState;
    AppSettings::EK_3_114_OR_NEWER = false;
    // The codes are hex: 64 is 100, 67 is 103 and C8 is 200.
    const std::pair<QByteArray, TestStepState> cases[] = {{"02", HintShow}, {"64", Error100}, {"67", WaitStartTime},
                                                          {"C8", Stop},     {"C9", End},      {"13", ErrorBadHash}};
    for (const auto& [code, state] : cases)
        EXPECT_EQ(StepStatus(code).state, state) << code.toStdString();
}

TEST(WsParser, RefusesWhatItCannotRead)
{
    // Among these are an empty frame, a state report cut short, digits containing A, which is not
    // decimal, and a frame whose 88 announces step fields that never come.
    const QByteArray frames[] = {{},
                                 Hex("80"),
                                 Sealed("8040 00"),
                                 Sealed("8000 030372"),
                                 Hex("8010"),
                                 Sealed("8010 00 00000A 0000 C4 55"),
                                 Sealed("8088" + StatusHead)};
    for (const QByteArray& frame : frames)
        EXPECT_FALSE(WsParser::ParseDynamic(frame)) << frame.toHex().toStdString();
}

TEST(WsParser, NamesTheMistakesOfATask)
{
    TaskGame game(0.0f);
    game.sequence = {"7", "+5", "-3", "+1"};
    const auto mistakes = [&game](const QByteArray& times) {
        return WsParser::Parse<MsgTestClass1StatsResponse>(Hex("F086 00 04 DDCCBBAA" + times))
            ->appMsg.GetMistakesString(game);
    };

    EXPECT_EQ(mistakes("0100 0100 0100 0100"), std::nullopt);
    // A time of zero marks a mistake, shown as the total before the item and then the item: 0
    // before +7, and 7 + 5 = 12 before -3.
    EXPECT_EQ(mistakes("0000 0100 0000 0100"), "0+7, 12-3");
    EXPECT_EQ(mistakes("0100 0000"), "7+5") << "items beyond the statistics are not judged";
}

TEST(MiniBinaryParser, FindsAPatternAndFailsAtTheEnd)
{
    using namespace MiniBinaryParser;
    quint16 value = 0;
    const Match match = Parse(Hex("10 20 55 0102 30"), Endian::Big, {quint8{0x55}, From::Field(value)});

    EXPECT_EQ(value, 0x0102);
    EXPECT_EQ(match.Start, 2);
    EXPECT_EQ(match.MatchedBytes, Hex("55 0102"));
    // The bytes before and after the match are joined, and the matched ones are left out.
    EXPECT_EQ(match.UnmatchedBytes, Hex("10 20 30"));
    // A pattern that is never found throws instead of giving an empty match.
    EXPECT_THROW(Parse(Hex("10 20"), Endian::Big, {quint8{0x55}}), EndOfData);
}
