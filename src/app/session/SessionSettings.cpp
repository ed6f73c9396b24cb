/*
 * Keeps the player's preferences and the interface language. Each setter writes to
 * SecurePlayerPrefs and saves at once, and those with a live effect also change the application or
 * a field; ApplyStoredSettings puts the stored values back in force. The language follows its own
 * path: InitLang builds the first text table, ChangeLanguage reloads the current one, and the text
 * getters read from it.
 */
#include "app/session/Session.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "foundation/language/Lang.h"
#include "foundation/prefs/SecurePlayerPrefs.h"

namespace {

const QString FrameRateKey = "FramesPerSecond";
const QString VSyncKey = "VSync";
const QString HintsKey = "showHints";
const QString LanguageKey = "language";
const QString AnimationKey = "showAnimation";
const QString FullScreenKey = "fullScreen";

void StoreInt(const QString& key, int value)
{
    SecurePlayerPrefs::SetInt(key, value);
    SecurePlayerPrefs::Save();
}

void StoreBool(const QString& key, bool value)
{
    SecurePlayerPrefs::SetBool(key, value);
    SecurePlayerPrefs::Save();
}

} // namespace

void Session::ApplyStoredSettings()
{
    // The defaults for a first start are the first entry of FrameRates, vertical sync on and hints
    // shown.
    Application::SetTargetFrameRate(SecurePlayerPrefs::GetInt(FrameRateKey, FrameRates.front()));
    Application::SetVSync(SecurePlayerPrefs::GetInt(VSyncKey, 1) != 0);
    ShowHints = SecurePlayerPrefs::GetBool(HintsKey, true);
}

void Session::SetFPS(int fps)
{
    Application::SetTargetFrameRate(fps);
    StoreInt(FrameRateKey, fps);
}

// Turns the current rate into its index in FrameRates, so the third entry gives 2. A rate that is
// not in the list gives 0, the same as the first entry.
int Session::GetFrameRateId()
{
    const auto* match = std::ranges::find(FrameRates, Application::TargetFrameRate());
    return match == FrameRates.end() ? 0 : int(match - FrameRates.begin());
}

void Session::SetVSync(bool vsync)
{
    Application::SetVSync(vsync);
    // Stored as an integer, not with StoreBool, because ApplyStoredSettings reads this key with
    // GetInt.
    StoreInt(VSyncKey, vsync ? 1 : 0);
}

void Session::SetHintShow(bool showHints)
{
    ShowHints = showHints;
    StoreBool(HintsKey, showHints);
}

bool Session::ShowAnimation()
{
    // Read from the preferences on each call; there is no field to keep in step.
    return SecurePlayerPrefs::GetBool(AnimationKey, true);
}
void Session::SetShowAnimation(bool show)
{
    StoreBool(AnimationKey, show);
}
bool Session::FullScreen()
{
    return SecurePlayerPrefs::GetBool(FullScreenKey, false);
}
void Session::StoreFullScreen(bool isOn)
{
    // Only records the choice; the window itself is not switched here.
    StoreBool(FullScreenKey, isOn);
}

// These names select the language table and are also the keys of the site map in the settings, so
// changing one affects both lookups.
QString Session::LanguageName(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::Belarusian: return "Belarusian";
    case SystemLanguage::Czech: return "Czech";
    case SystemLanguage::English: return "English";
    case SystemLanguage::Estonian: return "Estonian";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Italian: return "Italian";
    case SystemLanguage::Polish: return "Polish";
    case SystemLanguage::Romanian: return "Romanian";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Ukrainian: return "Ukrainian";
    default: return "Unknown";
    }
}

void Session::InitLang()
{
    Language = SystemLanguage(SecurePlayerPrefs::GetInt(LanguageKey, int(Platform::Language())));
    // A table of its own, whose flag tells of this load alone and not of an earlier fallback.
    Lang table(Lang::DefaultPath, LanguageName(Language));
    // The flag means that no table was found for the wanted language. Language is changed along
    // with the table so that the two agree, but the fallback is not stored, and the next start
    // tries the stored or platform language again.
    if (table.isDefaultLag) {
        Language = DEFAULT_LANGUAGE;
        table.SetLanguage(Lang::DefaultPath, LanguageName(Language));
    }
    Lang::MakeCurrent(std::move(table));
}

void Session::ChangeLanguage(SystemLanguage language, const QString& customLangPath)
{
    Language = language;
    Lang::Current().SetLanguage(Lang::DefaultPath, LanguageName(language), customLangPath);
    StoreInt(LanguageKey, int(language));
    // Raised last, so that listeners already find the new table and the new Language.
    OnLanguageChange.Raise();
}

QString Session::GetLanguageString(const QString& name, const QString& defaultValue)
{
    return Lang::Text(name, defaultValue);
}

QString Session::GetCardLanguageString(int card_code, const QString& name)
{
    return Lang::Current().GetCardString(card_code, name);
}

QString Session::GetUrlByLanguage(SystemLanguage language)
{
    using enum SystemLanguage;
    const QMap<QString, QString>& sites = Settings::Get().sites;
    const QString defaultSite = sites.value(LanguageName(DEFAULT_LANGUAGE));
    // Only these languages look up a site of their own. German, for instance, gets the default
    // site even if the settings have an entry for it, and a listed language without an entry gets
    // the default too.
    constexpr std::array withOwnSite{Polish, Romanian, Belarusian, Estonian, Italian};
    return std::ranges::count(withOwnSite, language) ? sites.value(LanguageName(language), defaultSite) : defaultSite;
}
