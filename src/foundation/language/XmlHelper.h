#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

/// Keys as written and their texts, in document order.
using LanguageTable = std::vector<std::pair<QString, QString>>;
/// By the language's English name.
using LanguageTables = QMap<QString, LanguageTable>;

namespace Utils {

/// Reads and writes the XML of the language tables.
class XmlHelper
{
public:
    /// The languages that every table holds, in the order in which they are offered.
    static const QStringList& Languages();

    /// Reads a file, or all "*.xml" of a folder in name order. A file that does not parse is logged and left out.
    static LanguageTables Read(const QString& path, const QString& onlyLanguage = {});

    /// Writes `langsXML`, with the texts that translators sent back in `langsCSV` (by lower-case key) merged in.
    static bool CreateXml(const QString& filename, const LanguageTables& langsXML, const LanguageTables& langsCSV);
    /// The key as the English table spells it, or as given when that table lacks it.
    static QString GetKey(const QString& key, const LanguageTables& langsXML);
};

} // namespace Utils

using Utils::XmlHelper;
