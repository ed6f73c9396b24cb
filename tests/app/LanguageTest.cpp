#include "app/session/Session.h"
#include "foundation/language/Lang.h"
#include "foundation/prefs/SecurePlayerPrefs.h"

#include <gtest/gtest.h>

TEST(Language, EachStartOfTheLanguageJudgesItsOwnTable)
{
    const struct
    {
        SystemLanguage stored;
        SystemLanguage taken;
        const char* table;
    } cases[] = {
        {SystemLanguage::Unknown, SystemLanguage::English, "English"},
        {SystemLanguage::German, SystemLanguage::German, "German"},
        {SystemLanguage::Unknown, SystemLanguage::English, "English"},
        {SystemLanguage::Ukrainian, SystemLanguage::Ukrainian, "Ukrainian"},
    };
    for (const auto& [stored, taken, table] : cases) {
        SCOPED_TRACE(Session::LanguageName(stored).toStdString());
        SecurePlayerPrefs::SetInt("language", int(stored));
        Session::InitLang();
        EXPECT_EQ(Session::Language, taken);
        EXPECT_EQ(Lang::Current().Language(), table);
    }
}
