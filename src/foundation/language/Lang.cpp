/*
 * Looks up texts by key for the chosen language and supplies the engine's labels. SetLanguage
 * fills the string and card tables from disk, and the getters read from memory alone. One shared
 * table serves Text and the Translation source. That table refreshes the labels when its language
 * changes, which is what _feedsLabels marks, so another Lang object can be loaded without touching
 * them.
 */
#include "foundation/language/Lang.h"

#include "engine/platform/Platform.h"
#include "engine/widgets/Translation.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/language/TempLangDublicateFixes.h"
#include "foundation/language/XmlHelper.h"
#include "foundation/log/DebugEx.h"

#include <QDir>

namespace {

/// Small print in the texts is enlarged to what a child can read.
constexpr QLatin1StringView oldValue("<size=16");
constexpr QLatin1StringView newValue("<size=25");

} // namespace

Lang& Lang::Current()
{
    static Lang current = [] {
        Lang lang(DefaultPath, DefaultLanguage);
        lang._feedsLabels = true;
        Translation::SetSource([](const QString& key) { return Text(key); });
        return lang;
    }();
    return current;
}

QString Lang::Text(const QString& name, const QString& defaultValue)
{
    return Current().GetString(name, defaultValue);
}

void Lang::MakeCurrent(Lang table)
{
    Lang& current = Current();
    current = std::move(table);
    // The assignment has just taken over the flag of `table`, which is false for one built on its
    // own. Without this line, later SetLanguage calls would not refresh the labels.
    current._feedsLabels = true;
    Translation::Refresh();
}

Lang::Lang(const QString& path, const QString& language)
{
    SetLanguage(path, language);
}

void Lang::SetLanguage(const QString& path, const QString& language, const QString& customLangPath)
{
    DebugEx::Log("Language changed: " + language);
    _language = language;
    const QString folder = QDir::isAbsolutePath(path) ? path : Platform::ContentPath(path);
    // Belarusian reads the Russian files, while Language() still answers "Belarusian".
    const QString name = language == u"Belarusian" ? "Russian" : language;
    LoadStrings(customLangPath.isEmpty() ? folder : customLangPath, name);
    // A custom path replaces the strings only; the cards still come from the regular folder.
    LoadCards(folder + "/cards/" + name + ".txt");
    if (_feedsLabels)
        Translation::Refresh();
}

QString Lang::GetString(const QString& name, const QString& defaultValue) const
{
    if (name.isNull())
        return {};
    const QString key = name.toLower();
    auto found = strings.constFind(key);
    if (found == strings.cend() && TempLangDublicateFixes::dublicationKey.contains(key))
        found = strings.constFind(TempLangDublicateFixes::dublicationKey[key]);
    if (found == strings.cend())
        return defaultValue;

    const QString text = QString(*found).replace(oldValue, newValue);
    return name.isUpper() ? text.toUpper() : text;
}

QString Lang::GetCardString(int card_code, const QString& defaultValue) const
{
    return cards.value(qsizetype{card_code} - 1, defaultValue);
}

void Lang::LoadStrings(const QString& path, const QString& language)
{
    LanguageTables tables = XmlHelper::Read(path, language);
    if (tables.isEmpty()) {
        isDefaultLag = true;
        // English is searched for at the same path, so a custom file that lacks the language must
        // hold English itself.
        tables = XmlHelper::Read(path, DefaultLanguage);
    }
    strings.clear();
    if (tables.isEmpty()) {
        DebugEx::LogError("The specified language does not exist: " + language);
        return;
    }
    for (const auto& [name, text] : tables.first()) {
        // Of keys that differ only in case the first one wins, so the order of files and entries
        // matters.
        if (const QString key = name.toLower(); !strings.contains(key))
            strings.insert(key, text);
    }
}

void Lang::LoadCards(const QString& file)
{
    cards.clear();
    if (const auto bytes = AtomicFile::Read(file)) {
        // The position of the line gives the code, not the printed number: "12. Fox" on the third
        // line is card 3 with the text "Fox". A line without a dot is kept whole, since -1 + 1 is
        // 0, and blank lines count too.
        for (const QString& line : QString::fromUtf8(*bytes).split(u'\n'))
            cards.append(line.mid(line.indexOf(u'.') + 1).trimmed());
    }
}
