/*
 * Checks the text helpers for times, cycle counters, transliteration, Base64 and e-mail addresses,
 * each against a table of inputs and expected results.
 */
#include "net/topics/KelintaTexts.h"

#include <gtest/gtest.h>

using namespace KelintaUtility;

TEST(KelintaTexts, FormatsTimesCountersAndNames)
{
    // Fractions are dropped and zero hours left out, so 3599.9 gives 59:59. FormatTime wraps its
    // hours: 13 h reads 01:00:00, and 24 h 61 s reads 01:01. TimeFormatter lets minutes grow
    // instead: 6000 s is 100:00.
    const std::pair<QString, const char*> cases[] = {
        {FormatTime(-5), "00:00"},
        {FormatTime(3599.9f), "59:59"},
        {FormatTime(3725), "01:02:05"},
        {FormatTime(12 * 3600), "12:00:00"},
        {FormatTime(13 * 3600), "01:00:00"},
        {FormatTime(24 * 3600 + 61), "01:01"},
        {TimeFormatter(65.7f), "01:05"},
        {TimeFormatter(6000), "100:00"},
        {GetNextCyclesDone("2/5"), "3/5"},
        {GetNextCyclesDone("2"), "2"},
        {GetNextCyclesDone("2/x"), "2/x"},
        {GetTranslit("Щука, Ёж и Юля: объём 5 і"), "Schuka, Yozh i Yulya: objyom 5 і"},
        {GetBase64("é"), "w6k="},
    };
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made.toStdString(), expected);
    EXPECT_THROW(OpnumToString(10), std::logic_error);
}

TEST(KelintaTexts, AnAddressNeedsOneAtSignAndAnInnerDot)
{
    for (const char* good : {"a@b.c", "a.b@c", "a b@c..d"})
        EXPECT_TRUE(IsProperEmail(good)) << good;
    for (const char* bad : {"", "a.b", "a@b@c.d", "a@.b", "a@b", "@b.c", ".a@b.c", "a@b.c.", "a.b@"})
        EXPECT_FALSE(IsProperEmail(bad)) << bad;
}
