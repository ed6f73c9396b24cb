/*
 * Starts the session's language repeatedly in one process, with different stored choices, and
 * checks that the session, the current table and the refreshed labels agree each time. A second
 * test asks for texts without starting the language first.
 */
#include "app/session/Session.h"
#include "engine/widgets/Translation.h"
#include "foundation/language/Lang.h"
#include "foundation/prefs/SecurePlayerPrefs.h"

#include <gtest/gtest.h>

TEST(Language, EachStartOfTheLanguageJudgesItsOwnTable)
{
    // Unknown follows German on purpose: it must fall back to English and not keep the language of
    // the previous row.
    const struct
    {
        SystemLanguage stored;
        SystemLanguage taken;
        const char* table;
        const char* guest;
    } cases[] = {
        {SystemLanguage::Unknown, SystemLanguage::English, "English", "Guest"},
        {SystemLanguage::German, SystemLanguage::German, "German", "Gast"},
        {SystemLanguage::Unknown, SystemLanguage::English, "English", "Guest"},
        {SystemLanguage::Ukrainian, SystemLanguage::Ukrainian, "Ukrainian", "Гість"},
    };
    const QObject label;
    QString shown;
    // The text is looked up inside the callback, so a refresh announced before the new table is in
    // place would record the old word.
    Translation::OnRefresh().Subscribe(&label,
                                       [&](const SceneObject&) { shown = Translation::Text("GuestButtonText"); });
    for (const auto& [stored, taken, table, guest] : cases) {
        SCOPED_TRACE(Session::LanguageName(stored).toStdString());
        SecurePlayerPrefs::SetInt("language", int(stored));
        shown.clear();
        Session::InitLang();
        EXPECT_EQ(Session::Language, taken);
        EXPECT_EQ(Lang::Current().Language(), table);
        EXPECT_EQ(Session::GetLanguageString("GuestButtonText"), guest);
        EXPECT_EQ(shown, guest) << "the labels read the new table";
    }
}

// Texts asked for before the session has chosen a language would otherwise come out blank.
TEST(Language, ALookupBeforeTheSessionStartsGivesEnglish)
{
    EXPECT_EQ(Session::GetLanguageString("GuestButtonText", "?"), "Guest");
    EXPECT_EQ(Session::GetCardLanguageString(1, "?"), "Fox");
}
