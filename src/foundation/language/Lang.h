#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/// The texts of one language, merged from all XML files of a folder, and the texts of the collectable cards, which
/// lie in its subfolder "cards". Main thread only.
class Lang
{
public:
    /// The shipped tables, relative to the content folder.
    static constexpr const char* DefaultPath = "languages";
    static constexpr const char* DefaultLanguage = "English";

    /// The table that the whole application reads, labels included. English until the session sets the language.
    static Lang& Current();
    /// The current language's text, for code below the session.
    static QString Text(const QString& name, const QString& defaultValue = {});
    /// Puts `table` in the place of the current one and gives the labels its texts.
    static void MakeCurrent(Lang table);

    /// `path` is absolute or relative to the content folder; `language` is its English name.
    Lang(const QString& path, const QString& language);

    /// `customLangPath`, a folder or a single file, takes the place of the tables at `path`.
    void SetLanguage(const QString& path, const QString& language, const QString& customLangPath = {});

    /// The name given to `SetLanguage`.
    const QString& Language() const { return _language; }

    /// Keys ignore case, but one written without small letters gives the text in capitals.
    QString GetString(const QString& name, const QString& defaultValue = {}) const;
    QString GetCardString(int card_code, const QString& defaultValue = {}) const;
    /// By lower-case key.
    const QHash<QString, QString>& GetAllStrings() const { return strings; }

    /// A wanted language was missing and English took its place. Never cleared.
    bool isDefaultLag = false;

private:
    void LoadStrings(const QString& path, const QString& language);
    void LoadCards(const QString& file);

    QHash<QString, QString> strings;
    QStringList cards;
    QString _language;
    bool _feedsLabels = false;
};
