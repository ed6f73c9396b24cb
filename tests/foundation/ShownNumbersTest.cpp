/*
 * Formats numbers for a given culture or for the language chosen in Lang, and compares the
 * separators, rounding and digits. Both tests change state shared by the whole process, the
 * default locale and the current language, and put it back at the end.
 */
#include "foundation/language/Lang.h"
#include "foundation/text/Numbers.h"

#include <QLocale>
#include <QTemporaryDir>

TEST(ShownNumbers, FollowTheCultureThatTheyAreShownIn)
{
    // The device's own locale has no say in what a pupil of another language reads.
    QLocale::setDefault(QLocale::Estonian);
    const QLocale german(QLocale::German), ukrainian(QLocale::Ukrainian), english(QLocale::English);
    // Shown neither groups thousands nor pads with zeros, while ShownFixed does both. 0.125 lies
    // exactly between two results and goes to the even digit, 0,12. A value that rounds to zero
    // loses its minus sign. The Ukrainian separator is asked of Qt because it is a special space.
    const std::pair<QString, QString> cases[] = {
        {Numbers::Shown(12.34, german), "12,34"},
        {Numbers::Shown(7.5f, german), "7,5"},
        {Numbers::Shown(1234.5, german), "1234,5"},
        {Numbers::Shown(3.0f, german), "3"},
        {Numbers::Shown(12.34, english), "12.34"},
        {Numbers::ShownFixed(128.0, 1, german), "128,0"},
        {Numbers::ShownFixed(1234.5678, 3, german), "1.234,568"},
        {Numbers::ShownFixed(1234.5678, 3, english), "1,234.568"},
        {Numbers::ShownFixed(1234.5, 1, ukrainian), "1" + ukrainian.groupSeparator() + "234,5"},
        {Numbers::ShownFixed(0.125, 2, german), "0,12"},
        {Numbers::ShownFixed(-0.001, 2, english), "0.00"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    QLocale::setDefault(QLocale::c());
}

TEST(ShownNumbers, TakeTheChosenLanguageAsTheCulture)
{
    // The folder is empty, so the language name alone decides the culture, and an unknown name is
    // shown the English way.
    const QTemporaryDir noTables;
    Lang& table = Lang::Current();
    const QString before = table.Language();
    for (const auto& [language, expected] : {std::pair{"German", "7,5"}, {"English", "7.5"}, {"Unknown", "7.5"}}) {
        table.SetLanguage(noTables.path(), language);
        EXPECT_EQ(Numbers::Shown(7.5), expected) << language;
    }
    table.SetLanguage(Lang::DefaultPath, before);
}
