/*
 * Writes small language files into a temporary folder and looks texts up through Lang, including
 * key spelling, fallback languages and numbered card lines. XmlHelper then merges tables into one
 * file and reads it back, and a subscribed label shows that changing the current language
 * refreshes the texts. Lang::Current() is shared by the whole process, unlike the Lang objects
 * built in the earlier tests.
 */
#include "foundation/language/Lang.h"
#include "engine/widgets/Translation.h"
#include "foundation/language/XmlHelper.h"
#include "tests/foundation/Fixtures.h"

#include <QTemporaryDir>

namespace {

struct Languages : testing::Test
{
    Languages()
    {
        AtomicFile::Write(folder.filePath("a.xml"), R"(<any>
            <English>
                <string name="OkText">Fine</string>
                <!-- a note -->
                <string name="OKTEXT">Second</string>
                <string name="Small">&lt;size=16>tiny&lt;/size></string>
            </English>
            <Russian><entry name="oktext">Ладно</entry></Russian></any>)");
        // This file breaks off inside a tag, so even its complete entry "Lost" must not be found,
        // while the files beside it still load.
        AtomicFile::Write(folder.filePath("b.xml"), R"(<languages><English><string name="Lost">x</string><Eng)");
        AtomicFile::Write(folder.filePath("c.xml"),
                          R"(<languages><English><string name="NextGameTopic">Topic</string></English></languages>)");
        AtomicFile::Write(folder.filePath("cards/Russian.txt"), "7. Ёж. Лесной\r\nЛиса\n");
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(Languages, LooksKeysUpAcrossFiles)
{
    const Lang lang(folder.path(), "English");
    // Of two keys that differ only in case, the first one in the file wins. A key asked for in
    // capitals gives that same text in capitals, so OKTEXT yields FINE and not Second. A null key
    // gives an empty text even though a default is passed.
    const std::pair<const char*, const char*> cases[] = {
        {"OkText", "Fine"},
        {"oktext", "Fine"},
        {"OKTEXT", "FINE"},
        {"Small", "<size=25>tiny</size>"},
        {"StatHeaderThemeText", "Topic"},
        {"show_time_text", "?"},
        {"Lost", "?"},
        {nullptr, ""},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(lang.GetString(key, "?").toStdString(), expected);
}

TEST_F(Languages, BelarusianReadsRussianAndOthersFallBackToEnglish)
{
    // Reading Russian for Belarusian is a planned substitute, so it does not count as falling back
    // to the default language.
    Lang lang(folder.path(), "Belarusian");
    EXPECT_FALSE(lang.isDefaultLag);
    EXPECT_EQ(lang.GetString("OkText"), "Ладно");
    EXPECT_EQ(lang.GetCardString(1), "Ёж. Лесной");
    EXPECT_EQ(lang.GetCardString(2), "Лиса");
    EXPECT_EQ(lang.GetCardString(3, "?"), "");
    EXPECT_EQ(lang.GetCardString(0, "?"), "?");

    lang.SetLanguage(folder.path(), "Thai");
    EXPECT_TRUE(lang.isDefaultLag);
    EXPECT_EQ(lang.GetString("OkText"), "Fine");
    EXPECT_EQ(lang.GetCardString(1, "?"), "?");

    lang.SetLanguage(folder.path(), "Russian");
    EXPECT_EQ(lang.GetString("OkText"), "Ладно");
    EXPECT_TRUE(lang.isDefaultLag) << "a fallback is never forgotten";
}

TEST_F(Languages, TranslationsAreMergedUnderTheEnglishSpelling)
{
    const QString merged = folder.filePath("merged/all.xml");
    // The added key oktext replaces the Russian text but is stored under the English spelling
    // OkText, and the markup in it must survive XML escaping.
    ASSERT_TRUE(XmlHelper::CreateXml(merged, XmlHelper::Read(folder.path()), {{"Russian", {{"oktext", "<b>Да</b>"}}}}));
    const LanguageTables tables = XmlHelper::Read(merged);
    EXPECT_EQ(tables.size(), 9);
    EXPECT_EQ(tables["Russian"], (LanguageTable{{"OkText", "<b>Да</b>"}}));
    EXPECT_EQ(tables["English"].front().second, "Fine");
}

TEST_F(Languages, LabelsFollowTheCurrentLanguage)
{
    const QObject label;
    QString shown;
    Translation::OnRefresh().Subscribe(&label, [&](const SceneObject&) { shown = Translation::Text("OkText"); });
    Lang::Current().SetLanguage(folder.path(), "Russian");
    EXPECT_EQ(shown, "Ладно");
}
