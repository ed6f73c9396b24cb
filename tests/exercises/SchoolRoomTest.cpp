/*
 * Checks the arithmetic behind the school room without opening one: how time won or lost on an
 * answer moves to later numbers, which examples may be written on the board, and which of them
 * match the settings. Apart from SetPlusAndMinus, which changes a setting shared through
 * SchoolSettings, the tests pass what they need as arguments.
 */
#include "exercises/chalkboard/ExampleRules.h"
#include "exercises/schoolroom/NewRoomController.h"
#include "exercises/schoolroom/SchoolSettings.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(BonusTime, MovesOntoTheLastNumbers)
{
    struct Case
    {
        int index;
        int answerTime;
        std::vector<int> times;
    };
    // The steps start at 1000, 300 and 200 ms. Answering the first in 400 saves 600, so the last
    // becomes 800. Answering in 9000 costs at most half of 1000: 200 come from the last number and
    // the other 300 from the one before. For the second step the limit is 150, leaving 50. The
    // last has no later number to move time to.
    const Case cases[] = {
        {0, 400, {1000, 300, 800}},  // Time saved lengthens the last number.
        {0, 1100, {1000, 300, 100}}, // Time lost shortens it,
        {0, 9000, {1000, 0, 0}},     // by half the step at most, and never below nothing.
        {1, 9000, {1000, 300, 50}},  {2, 0, {1000, 300, 200}},
    };
    for (const Case& row : cases) {
        GameSequence sequence = GameSequence::FromItemsMs({"1:1000", "2:300", "3:200"}, 0);
        sequence.operations[row.index].answerTime = row.answerTime;
        NewRoomController::ApplyBonusTime(sequence, row.index);
        std::vector<int> times;
        for (const Operation& operation : sequence.operations)
            times.push_back(operation.time);
        EXPECT_EQ(times, row.times) << row.index << ", " << row.answerTime;
    }
}

TEST(ExampleRules, AnExampleMustBeWholeShortEnoughAndLearnt)
{
    // With 2 and 11 as multipliers, 36*11 passes and 36*7 does not. The limit of 4 refuses
    // 12345+1, while a difference may start from 999999. Negative results are refused, and so are
    // products and sums beyond the range of int.
    const ExampleRules rules{"0123456789+-*", {2, 11}, 4};
    constexpr int everything = 62;
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1234+1", 1235}, {"12345+1", {}}, {"1+12345", {}}, {"999999-9", 999990}, {"1000000-1", {}},
        {"3-4", {}},      {"36*11", 396},  {"36*7", {}},    {"12345*2", {}},      {"12+", {}},
        {"12", {}},       {"1+2+3", {}},   {"", {}},        {"2147483647*2", {}}, {"2147483647+9", {}},
    };
    for (const auto& [text, result] : cases) {
        const ChalkExample example = rules.ParseExampleString(text, everything);
        EXPECT_EQ(example.valid ? std::optional(example.result) : std::nullopt, result) << text;
    }
    // The second argument matters as well: at 3 even 4+1 is refused.
    EXPECT_FALSE(rules.ParseExampleString("4+1", 3).valid);
}

TEST(ExampleRules, MultipliersOpenTopicByTopic)
{
    EXPECT_THAT(ExampleRules::MultiplicatorsFor(60, true, true), ElementsAre(2));
    EXPECT_THAT(ExampleRules::MultiplicatorsFor(52, false, true), IsEmpty());
    EXPECT_THAT(ExampleRules::MultiplicatorsFor(55, false, true), ElementsAre(2, 11, 12));
    EXPECT_THAT(ExampleRules::MultiplicatorsFor(99, false, true), SizeIs(10));
}

TEST(SchoolSettings, AnExampleMatchesByItsLongerNumberOrItsMultiplier)
{
    // With two digits set, 12 and 3 match by the 12, while 123 has a digit too many and 1 and 3
    // have one too few.
    SchoolSettings::SetPlusAndMinus(2);
    EXPECT_TRUE(SchoolSettings::CheckSetting(12, 3, GameType::Plus));
    EXPECT_FALSE(SchoolSettings::CheckSetting(123, 13, GameType::Plus));
    EXPECT_FALSE(SchoolSettings::CheckSetting(1, 3, GameType::Minus));
    EXPECT_TRUE(SchoolSettings::CheckSetting(5, 2, GameType::Multiply));
}
