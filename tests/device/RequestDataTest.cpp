/*
 * Pins down, byte for byte, the frames that RequestData builds for devices, along with the limits
 * past which a builder refuses its input. Small helpers make tasks with easily recognised field
 * values and turn frames into spaced hex, so a failed comparison shows which byte is off. The
 * tests go from whole frames to the splitting of long tasks, refused values, what the debug text
 * may reveal, and the time format of several languages. Preferences and the current language are
 * shared state that some tests set before they build or format anything.
 */
#include "device/protocol/RequestData.h"

#include "device/EKUtils.h"
#include "foundation/language/Lang.h"
#include "foundation/prefs/PlayerPrefs.h"
#include "tests/device/Bytes.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace RequestData;

namespace {

std::string Wire(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

// The bytes inside a field differ, so a swapped byte order shows up in the frame: the hash
// 0xAABBCCDD travels as DDCCBBAA, 500 (0x01F4) as F401 and 2000 (0x07D0) as D007.
TestTaskOptions TaskOf(std::vector<int> sequence)
{
    return {.testHash = 0xAABBCCDD,
            .sequence = std::move(sequence),
            .inString = true,
            .startTime = 0x0102030405060708,
            .timeoutHint = 500,
            .timeoutCheck = 2000};
}

TestTaskOptions CountingTo(int last)
{
    std::vector<int> sequence(last);
    std::iota(sequence.begin(), sequence.end(), 1);
    return TaskOf(sequence);
}

} // namespace

// The expected bytes were laid out by hand, and their checksums taken from another CRC-16/XMODEM implementation.
TEST(RequestData, FramesHaveTheBytesThatDevicesExpect)
{
    using enum WsCommands;
    // 305419896 is 0x12345678, the source of 78563412 in the AssignData frame. The same four bytes
    // in the TestStepData frame come from the number 12345678, written as decimal digits, two to a
    // byte, lowest pair first.
    PlayerPrefs::SetString("ServerToken", "305419896");
    ColorsEA colors(1234);
    colors.LP1 = ColorsLed::RED;
    colors.LN2 = ColorsLed::BLUE;
    TestTaskOptions task = TaskOf({5, 12, 999999});
    // The list is shorter than the sequence. Multiplier 3 appears as 2 in the top byte of the
    // second item (12000082), while the 0 and the absent third entry both leave that byte at 80.
    task.timeoutsMultipliers = {0, 3};

    // The optional lets builders that return a plain frame share one table with those that may
    // refuse, so a case must be checked before it is dereferenced.
    const std::pair<std::optional<BufferPut>, QByteArray> cases[] = {
        {EACommandData(3, SERVER_COMMAND_STATUS_REQUEST), "0180 03 00 18BD"},
        {EACommandData(3, SERVER_COMMAND_UNASSIGN), "0180 03 11 1AAD"},
        {AssignData(0, 0x00FFFFFF), "0180 00 10 78563412 FFFFFF00 D28E"},
        {SeaOffData(3), "0180 03 9F 6AEB"},
        {OffMEA(3), "0180 03 9F 6AEB"},
        {ColorsSEAData(3), "0180 03 98 00 00 07 07 07 0A FBCD"},
        {ColorsSEACheckData(3, colors, ColorsLed::ORANGE, ColorsLed::GREEN),
         "0180 03 99 01 00 00 04 07 0A 02 34120000 74F1"},
        {ColorsMEAData(3, colors), "0180 03 91 01 00 07 04 07 00 34120000 A541"},
        {BackInputModeMEA(3, 7), "0180 03 93 00 00 07 07 07 0A 00 07000000 1691"},
        {WIFIStartData(SERVER_COMMAND_STATUS_REQUEST), "0180 00 00 4DEE"},
        {ModeAfterSSidData(), "0180 00 08 00 FEC0"},
        {SuccessWifiData(), "0180 00 04 F1 4493"},
        {TestStepData(199, TestMode::Hint, 0xAABBCCDD, 12345678, 10), "8780 C7 01 DDCCBBAA 78563412 0A00 05C9"},
        {TestClass1Data(task).at(0),
         "8180 00 03 DDCCBBAA 0807060504030201 F401 D007 0300 00 00 05000080 12000082 99999980 4C2F"},
    };
    for (const auto& [frame, expected] : cases) {
        ASSERT_TRUE(frame) << expected.toStdString();
        EXPECT_EQ(Wire(frame->GetBytes()), Wire(Hex(expected)));
    }
}

TEST(RequestData, MoreThanTwentyItemsTravelInChunks)
{
    // An empty task yields no frames at all, rather than one frame with a zero count.
    EXPECT_TRUE(TestClass1Data(CountingTo(0)).empty());

    const auto single = TestClass1Data(CountingTo(20));
    ASSERT_EQ(single.size(), 1U);
    EXPECT_EQ(Wire(single[0].GetBytes().left(4)), "81 80 00 14");
    // Besides four bytes per item, a single frame has 26: 2 of header, 1 for the index of the
    // first item, 1 for the item count, 4 of hash, 8 of start time, 2 + 2 of timeouts, 2 for the
    // total, 2 more, and 2 of checksum.
    EXPECT_EQ(single[0].GetBytes().size(), 26 + 4 * 20);

    const auto chunks = TestClass1Data(CountingTo(21));
    ASSERT_EQ(chunks.size(), 2U);
    EXPECT_EQ(Wire(chunks[0].GetBytes().left(28)),
              Wire(Hex("8100 00 14 DDCCBBAA 0807060504030201 F401 D007 1500 14 0A 01000080")));
    // The second chunk starts at item 20 (0x14) and holds 1 item. It repeats the hash, which ties
    // it to the first chunk, but not the start time, the timeouts or the total.
    EXPECT_EQ(Wire(chunks[1].GetBytes()), Wire(Hex("8100 14 01 DDCCBBAA 21000080 BB1D")));
}

TEST(RequestData, WhatDoesNotFitIsRefused)
{
    // Four bytes of two decimal digits each hold at most 99,999,999, and there is no room for a
    // sign.
    EXPECT_TRUE(TestStepData(0, TestMode::Step, 1, 99'999'999, 10));
    EXPECT_FALSE(TestStepData(0, TestMode::Step, 1, 100'000'000, 10));
    EXPECT_FALSE(TestStepData(0, TestMode::Step, 1, -1, 10));
    EXPECT_FALSE(ColorsMEAData(0, ColorsEA(-1)));
    EXPECT_FALSE(BackInputModeMEA(0, 123'456'789));
    // A task item has six digits, since its top byte is taken by other data. One item that does
    // not fit empties the whole result, so a task is never sent in part.
    EXPECT_TRUE(TestClass1Data(TaskOf({1, 1'000'000})).empty());
    EXPECT_TRUE(TestClass1Data(TaskOf({1, -2})).empty());

    // The limit counts UTF-8 bytes and not characters: 16 letters of two bytes fill all 32, and
    // one more 'a' makes 33. The password may have 64 bytes.
    EXPECT_TRUE(RecordWiFiData(QString(16, u'я'), QString(64, 'p')));
    EXPECT_FALSE(RecordWiFiData(QString(16, u'я') + 'a', "password"));
    EXPECT_FALSE(RecordWiFiData("Home", QString(65, 'p')));
}

TEST(RequestData, TheWiFiPasswordIsInTheFrameAndNowhereElse)
{
    const BufferPut frame = RecordWiFiData("Дом", "s3cret").value();
    // Both fields are zero-filled to one byte more than their longest value: 6 + 27 = 33 for the
    // name and 6 + 59 = 65 for the password, so even a full field ends in a zero.
    const QByteArray expected = Hex("1580 00 00 D094D0BED0BC") + QByteArray(27, '\0') + "s3cret" + QByteArray(59, '\0');

    EXPECT_EQ(Wire(frame.GetBytes().chopped(2)), Wire(expected));
    EXPECT_TRUE(Crc16::IsIntact(frame.GetBytes()));
    EXPECT_EQ(frame.tag, "RecordWiFiData, Дом");
    EXPECT_THAT(frame.GetDebugDataAsText().toStdString(),
                AllOf(testing::HasSubstr("password(65) = \n"), Not(testing::HasSubstr("s3cret"))));
    // A checksum over the password would let a reader of the log try guesses against it.
    const QByteArray crc = frame.GetBytes().right(2);
    const int checksum = (static_cast<quint8>(crc[0]) << 8) | static_cast<quint8>(crc[1]);
    EXPECT_THAT(frame.GetDebugDataAsText().toStdString(),
                AllOf(testing::HasSubstr("Crc16(2) = \n"), Not(testing::HasSubstr(std::to_string(checksum)))));
}

TEST(RequestData, EveryAssignDrawsANewToken)
{
    // The arguments are equal, so the difference has to come from the token.
    EXPECT_NE(AssignData(0, 0).GetBytes(), AssignData(0, 0).GetBytes());
}

TEST(RequestData, TheTimeIsShownAsTheChosenLanguageWritesIt)
{
    // 1970-01-01 21:05:07.250 UTC
    constexpr quint64 evening = ((21 * 60 + 5) * 60 + 7) * 1000 + 250;
    const std::pair<const char*, QString> cases[] = {
        {"English", "9:05:07 PM"},
        {"German", "21:05:07"},
        {"Ukrainian", "21:05:07"},
        {"Belarusian", "21:05:07"},
    };
    for (const auto& [language, expected] : cases) {
        Lang::Current().SetLanguage(Lang::DefaultPath, language);
        EXPECT_EQ(EKUtils::TimeOfDay(evening), expected) << language;
    }
    // Before noon the hour has no leading zero.
    Lang::Current().SetLanguage(Lang::DefaultPath, "Czech");
    EXPECT_EQ(EKUtils::TimeOfDay(evening - 12 * 3600 * 1000), "9:05:07");
    // The language is global, so it is put back for the tests that follow.
    Lang::Current().SetLanguage(Lang::DefaultPath, Lang::DefaultLanguage);
}
