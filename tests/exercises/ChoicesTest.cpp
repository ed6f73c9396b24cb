/*
 * Repeats random draws many times to pin down the rules they must keep: the choices of the
 * olympiad and the numbers of the guessing game. A last test fixes the limits between the
 * grandpa's reactions.
 */
#include "exercises/guess/GuessNumber.h"
#include "exercises/olympiad/UIOlympicInput.h"

#include <gmock/gmock.h>

TEST(OlympiadChoices, AreSixDifferentLikelyNumbersWithTheAnswer)
{
    // Each row gives the answer and the range allowed for its choices. For 0 that is 0 to 5,
    // exactly six numbers.
    const std::array<int, 3> cases[] = {{0, 0, 5},      {3, 0, 8},         {24, 18, 29}, {57, 46, 67},
                                        {101, 81, 131}, {1234, 988, 1564}, {-3, -8, 0}};
    for (const auto& [answer, lowest, highest] : cases) {
        for (int round = 0; round < 200; ++round) {
            const std::vector<int> choices = UIOlympicInput::MakeChoices(answer);
            const std::set distinct(choices.begin(), choices.end());
            ASSERT_TRUE(distinct.size() == 6 && distinct.contains(answer)) << answer;
            ASSERT_TRUE(*distinct.begin() >= lowest && *distinct.rbegin() <= highest) << answer;
        }
    }
}

TEST(GuessNumber, NeverRepeatsANumberUnlessItIsTheOnlyOne)
{
    // The last argument is the number to avoid: without 3, only 8 is left.
    for (int round = 0; round < 50; ++round)
        ASSERT_EQ(GuessNumber::Draw({3, 8}, 1, 3), 8);
    // Two digits that are both 7 can only make 77, so it may repeat; no digits give 0.
    EXPECT_EQ(GuessNumber::Draw({7, 7}, 2, 77), 77);
    EXPECT_EQ(GuessNumber::Draw({}, 2, 0), 0);
}

TEST(GuessNumber, TheGrandpaDancesOnlyForAQuickAndSureGame)
{
    using enum GuessNumber::Reaction;
    // 16 with 8 still earns the dance; 9 instead of 8, or 14 instead of 16, does not.
    EXPECT_EQ(GuessNumber::ReactionTo(0, 0, 2, 60), Angry);
    EXPECT_EQ(GuessNumber::ReactionTo(16, 8, 2, 60), Dance);
    EXPECT_EQ(GuessNumber::ReactionTo(16, 9, 2, 60), Happy);
    EXPECT_EQ(GuessNumber::ReactionTo(14, 0, 2, 60), Happy);
}
