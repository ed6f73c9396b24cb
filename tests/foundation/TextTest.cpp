/*
 * Checks the edge cases of number texts, string transformations and collection helpers: rounding,
 * refused input, missing arguments and ranges past the end. Most tests build a table of results
 * and expected values and compare it in a loop, so one wrong row does not hide the rows after it.
 */
#include "foundation/collections/Collections.h"
#include "foundation/images/Colors.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/StringEx.h"

#include <QLocale>

using testing::ElementsAre;

TEST(Numbers, TextsIgnoreTheLocale)
{
    // German writes a decimal comma, so a conversion that followed this process-wide default would
    // give "1234,5" or similar and fail.
    QLocale::setDefault(QLocale::German);
    // 1.015f is stored as about 1.01499999, so 1.02 needs rounding from the float's short decimal
    // form. 0.125 is an exact tie and goes to the even 0.12.
    const std::pair<QString, const char*> cases[] = {
        {Numbers::ToText(0.1f + 0.2f), "0.3"},
        {Numbers::ToText(-0.0), "0"},
        {Numbers::ToText(1234.5), "1234.5"},
        {Numbers::Fixed(1.015f, 2), "1.02"},
        {Numbers::Fixed(0.125, 2), "0.12"},
        {Numbers::Fixed(9.999, 2), "10.00"},
        {Numbers::Fixed(-0.001, 2), "0.00"},
        {Numbers::Fixed(-2.6f, 0), "-3"},
        {Numbers::Format(0.5f, "0.0000"), "0.5000"},
        {Numbers::Format(2.5, "0.##"), "2.5"},
        {Numbers::Format(7, "00"), "07"},
        {Numbers::Format(0.5, "#.0"), ".5"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text.toStdString(), expected);
    EXPECT_EQ(Numbers::ParseFloat(" 1.5 "), 1.5f);
}

TEST(Numbers, ParsingIsStrict)
{
    // 2147483648 is INT_MAX + 1, so overflow has to be refused rather than wrapped or clamped.
    for (const char* text : {"", "1.5", "12a", "1,000", "2147483648"})
        EXPECT_FALSE(Numbers::ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1,500", "1e99"})
        EXPECT_FALSE(Numbers::ParseFloat(text)) << text;
    EXPECT_FALSE(Numbers::ParseULong("-1"));
}

TEST(Numbers, HalvesRoundToEven)
{
    // A tie goes to the even neighbour, so 0.5 gives 0 but 1.5 gives 2; a value beyond the range
    // of int, such as 1e30, is held at INT_MAX.
    for (const auto& [value, expected] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {1e30, INT_MAX}})
        EXPECT_EQ(Numbers::RoundToInt(value), expected) << value;
}

TEST(StringEx, Transformations)
{
    // Format must replace in a single pass: the "{1}" that arrives as an argument stays as text,
    // and so does {2}, which has no argument.
    const std::pair<QString, const char*> cases[] = {
        {StringEx::AddColorTag("a", Colors::Red), "<color=#FF0000>a</color>"},
        {StringEx::AddLogType("a", WSLogType::Send), "↑a"},
        {StringEx::StripTags(StringEx::AddSizeTag("word", 12) + " < 3"), "word < 3"},
        {StringEx::AddLeft("a\nb", 2), "  a\n  b"},
        {StringEx::ToStringWithDecimalDigits(2.5f, 2), "2.5"},
        {StringEx::ToStringWithDecimalDigits(30.0f, 2), "30."},
        {StringEx::ToStringWithDecimalDigits(100.0f, 0), "100"},
        {StringEx::Format("{1}, {0}, {2}", {"{1}", "b"}), "b, {1}, {2}"},
        {StringEx::DelimitWith(QString("12345678"), u' ', 4), "1234 5678"},
        {StringEx::DelimitWith(QString("123456789"), u' ', 4), "1234 5678 9"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text.toStdString(), expected);
    EXPECT_THROW(StringEx::DelimitWith(QString("1"), u' ', 0), std::out_of_range);
}

TEST(Collections, SlicesAndDistinctItems)
{
    const std::vector<int> items{11, 21, 12, 31, 22};
    EXPECT_THAT(Utils::ArrayEx::Slice(items, 3, 10), ElementsAre(31, 22));
    // The last argument is an exclusive end index, not a count: from 4 to 2 is empty, while a
    // count of 2 would have given 22.
    EXPECT_THAT(Utils::ArrayEx::Slice(items, 4, 2), ElementsAre());
    EXPECT_THAT(Utils::ArrayEx::Slice(items, 9), ElementsAre());
    // The keys are 1, 2, 1, 3, 2, and the first item of each key is kept in its original order.
    EXPECT_THAT(Utils::DistinctBy(items, [](int item) { return item / 10; }), ElementsAre(11, 21, 31));
}

TEST(Collections, ForEachSurvivesChangesToTheMap)
{
    std::map<int, int> map{{1, 10}, {2, 20}, {3, 30}};
    std::vector<int> visited;
    const auto visit = [&](int value) {
        visited.push_back(value);
        // The first visit empties the map, yet 30 is still expected, so ForEach has to work on
        // entries it gathered before calling back.
        map.clear();
    };
    Utils::ForEachEx::ForEach(map, visit, [](int value) { return value != 20; });
    EXPECT_THAT(visited, ElementsAre(10, 30));
}
