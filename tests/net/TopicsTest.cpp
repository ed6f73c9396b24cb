/*
 * Checks the rules that decide which abacus step belongs to which topic, and the conversions
 * between topic codes, numeric ids, flags and display names. The table of rules is tested against
 * a second derivation that moves beads on a single rod, for all digits and operands from -9 to 9.
 * The remaining tests use fixed samples for whole examples, bonus times, sequence texts and
 * products.
 */
#include "foundation/language/Lang.h"
#include "net/records/AccessStatus.h"
#include "net/topics/KelintaUtility.h"

namespace {

using namespace KelintaUtility;

/// Whether the beads of `operand` can simply be moved on a rod that shows `digit`.
bool IsDirect(int digit, int operand)
{
    // Splits the operand into one bead worth five and up to four worth one, and both parts must
    // fit. For 2 + 7 the rod ends at upper 1, lower 4, which fits; 3 + 4 would need seven lower
    // beads.
    const int sign = operand < 0 ? -1 : 1;
    const int upper = digit / 5 + sign * (std::abs(operand) / 5);
    const int lower = digit % 5 + sign * (std::abs(operand) % 5);
    return upper >= 0 && upper <= 1 && lower >= 0 && lower <= 4;
}

/// The topic of a step, worked out from the beads rather than from the table.
QString TopicByBeads(int digit, int operand)
{
    const int result = digit + operand;
    const int size = std::abs(operand);
    // Small additions are named by their result, capped at 5: 1 + 2 is S3 and 6 + 2 is S5. Other
    // direct steps are named by their size, so 4 - 3 is S3 too.
    if (IsDirect(digit, operand))
        return QString("S%1").arg(operand > 0 && size < 5 ? std::min(result, 5) : size);
    // The result fits the rod but the beads do not, so five is exchanged: 3 + 4 is B4.
    if (result >= 0 && result <= 9)
        return QString("B%1").arg(size);
    // Ten is exchanged with the next rod. 8 + 4 becomes -6 here, which is direct, so F4; 6 + 6
    // becomes -4, which is not, so FB6.
    return QString(IsDirect(digit, operand > 0 ? operand - 10 : operand + 10) ? "F%1" : "FB%1").arg(size);
}

std::vector<int> Flags(std::initializer_list<int> chosen)
{
    std::vector<int> flags(25);
    for (const int index : chosen)
        flags[index] = 1;
    return flags;
}

TEST(Topics, EveryStepIsAllowedFromTheTopicThatTeachesItOn)
{
    for (int digit = 0; digit <= 9; ++digit) {
        for (int operand = -9; operand <= 9; ++operand) {
            // Stays true once the step's own topic has been passed, which makes the order of the
            // table part of the test. Adding zero is allowed from the start.
            bool taught = operand == 0;
            for (const TopicRule& rule : allowedExamples) {
                taught = taught || TopicByBeads(digit, operand) == rule.code;
                EXPECT_EQ(CheckNumbers(digit, operand, rule.code), taught)
                    << digit << ' ' << operand << ' ' << rule.code;
            }
            // Catches a topic that the table lacks, for which the loop above would merely have
            // expected false throughout.
            EXPECT_TRUE(taught);
        }
    }
}

TEST(Topics, ExamplesAreCheckedRodByRod)
{
    // On the ones rod 9 + 1 needs F1, which comes after S9 in the table.
    EXPECT_TRUE(CheckExample(19, 1, "F1"));
    EXPECT_FALSE(CheckExample(19, 1, "S9"));
    EXPECT_TRUE(CheckExample(7, 15, "F5"));
    // The tens rod does 5 - 1, a B1 step, so the answer depends on the topic although the ones do
    // not change.
    EXPECT_FALSE(CheckExample(55, -10, 7));
    EXPECT_TRUE(CheckExample(55, -10, 11));
    // An unknown code or an id beyond the table forbids nothing, not even 5 + 9, an FB9 step.
    EXPECT_TRUE(CheckExample(5, 9, "unknown"));
    EXPECT_TRUE(CheckExample(5, 9, 60));
}

TEST(Topics, CodesAndIdsConvertBothWays)
{
    for (int id = 0; id < GetTopicSize(GameType::PlusMinus); ++id) {
        // Ids start one entry into the table, so id 0 is the rule at index 1.
        EXPECT_EQ(AccessStatus::TopicIdToNew(id), allowedExamples.at(id + 1).code);
        EXPECT_EQ(AccessStatus::GetOldTopic(allowedExamples.at(id + 1).code), id);
    }
    for (const auto& [code, id] :
         {std::pair{"S1", 0}, {"FB2", 17}, {"M2", 53}, {"M3", 62}, {"M10", 52}, {"Fx", 0}, {"", 0}})
        EXPECT_EQ(AccessStatus::GetOldTopic(code), id) << code;
    EXPECT_EQ(AccessStatus::OldMultTopicToNormal(61), 1);
    EXPECT_EQ(GetTopicSize(GameType::Olympic), 0);
}

TEST(Topics, ChosenFlagsAreNamed)
{
    QString code;
    // A level is named once before its numbers, and `code` receives the topic of the last chosen
    // flag.
    EXPECT_EQ(GetTopicShortName(GameType::PlusMinus, Flags({3, 4, 8}), code),
              Lang::Text("topicLevel1") + " 5, 6, " + Lang::Text("topicLevel2") + " 4");
    EXPECT_EQ(code, "B4");
    EXPECT_EQ(GetTopicShortName(GameType::Multiply, Flags({0, 3, 9, 20}), code),
              Lang::Text("multiplierTopic") + " 2, 5, 12");
    EXPECT_EQ(code, "M12");
    EXPECT_EQ(AccessStatus::OldTopicToNew(GameType::Plus, {Flags({0, 9, 24})}), "FB6");
    EXPECT_EQ(GetTopicShortName(GameType::Minus, {}), "");
    EXPECT_EQ(GetMaxTopic(GameType::Plus, Flags({1, 3})), 15);
    EXPECT_EQ(ThemeToString(24), Lang::Text("topicLevel4") + " 9");
    EXPECT_EQ(ThemeToString(25), "");
}

TEST(Topics, TheBonusTimeGrowsForFastSequences)
{
    // The bonus is not monotone: it peaks at a delay of 0.4 and falls again for shorter ones.
    for (const auto& [delay, bonus] :
         {std::pair{0.6f, 10.0f}, {0.5f, 25.0f}, {0.4f, 26.0f}, {0.3f, 25.0f}, {0.2f, 20.0f}})
        EXPECT_FLOAT_EQ(GetBonusTime(delay, 10), bonus) << delay;
}

TEST(Topics, SequenceTextsRoundTrip)
{
    // Brackets, quotes, spaces and the empty item between the two commas all disappear.
    const QStringList items = ParseSequenceStr(QString(R"( ["+5", "-3",, 7] )"));
    EXPECT_EQ(GetSequenceString(items), R"(["+5","-3","7"])");
    EXPECT_EQ(ParseSequenceStr(items), std::vector({5, -3, 7}));
    EXPECT_TRUE(ParseSequenceStr(QString("[]")).isEmpty());
    // One unreadable item empties the whole result instead of being skipped.
    EXPECT_TRUE(ParseSequenceStr(QStringList{"1", "?"}).empty());
}

TEST(Topics, ProductsUseEveryNumberOfTheirWidth)
{
    // So many draws make it practically impossible that one of the nine products is missing by
    // chance. The set drops the repeats.
    const QStringList products = GetMultSeq({3}, 1, 500).GetSequenceStrings(false, "x");
    EXPECT_EQ(products.size(), 500);
    EXPECT_THAT(std::set(products.begin(), products.end()),
                testing::ElementsAre("1x3", "2x3", "3x3", "4x3", "5x3", "6x3", "7x3", "8x3", "9x3"));
}

} // namespace
