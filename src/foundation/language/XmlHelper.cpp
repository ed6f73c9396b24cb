/*
 * Turns XML files into lists of keys and texts per language, and writes such lists back as one
 * file. Read parses each file on its own and appends its entries to the merged tables. Duplicate
 * keys survive that, so whoever uses the tables decides which entry counts. CreateXml goes the
 * other way and puts translated texts in place of the old ones where there are any.
 */
#include "foundation/language/XmlHelper.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/log/DebugEx.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Utils {
namespace {

QStringList FilesAt(const QString& path)
{
    // Whatever is not a folder is treated as a file, even a path that does not exist; its empty
    // content then fails to parse and is logged.
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList files;
    for (const QFileInfo& file : QDir(path).entryInfoList({"*.xml"}, QDir::Files, QDir::Name))
        files.append(file.filePath());
    return files;
}

void ReadEntries(QXmlStreamReader& xml, LanguageTable& table)
{
    while (xml.readNextStartElement()) {
        // The attribute has to be read first, because readElementText moves the reader to the end
        // of this element.
        QString key = xml.attributes().value("name").toString();
        table.emplace_back(std::move(key), xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
}

LanguageTables ReadFile(const QString& file, const QString& onlyLanguage)
{
    LanguageTables tables;
    QXmlStreamReader xml(AtomicFile::Read(file).value_or(QByteArray()));
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        if (onlyLanguage.isEmpty() || xml.name() == onlyLanguage)
            ReadEntries(xml, tables[xml.name().toString()]);
        else
            xml.skipCurrentElement();
    }
    // An error drops everything already read from this file, so half a table is not merged.
    if (!xml.hasError())
        return tables;
    DebugEx::LogError(QString("%1:%2: %3").arg(file, QString::number(xml.lineNumber()), xml.errorString()));
    return {};
}

} // namespace

const QStringList& XmlHelper::Languages()
{
    static const QStringList names{"English", "Russian",  "Ukrainian", "Polish", "Romanian",
                                   "Italian", "Estonian", "German",    "Czech"};
    return names;
}

LanguageTables XmlHelper::Read(const QString& path, const QString& onlyLanguage)
{
    LanguageTables merged;
    for (const QString& file : FilesAt(path)) {
        const LanguageTables tables = ReadFile(file, onlyLanguage);
        for (const auto& [language, table] : tables.asKeyValueRange())
            merged[language].insert(merged[language].end(), table.begin(), table.end());
    }
    return merged;
}

bool XmlHelper::CreateXml(const QString& filename, const LanguageTables& langsXML, const LanguageTables& langsCSV)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeStartElement("languages");
    // A language outside this list is not written, and one without entries still gets its empty
    // element.
    for (const QString& language : Languages()) {
        const LanguageTable returned = langsCSV[language];
        const QHash<QString, QString> newTexts(returned.begin(), returned.end());
        xml.writeStartElement(language);
        for (const auto& [key, text] : langsXML[language]) {
            xml.writeStartElement("string");
            xml.writeAttribute("name", GetKey(key, langsXML));
            // The keys come from `langsXML` alone: a key missing from the translations keeps its
            // old text, and a translation for an unknown key is ignored.
            xml.writeCharacters(newTexts.value(key.toLower(), text));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return AtomicFile::Write(filename, bytes);
}

QString XmlHelper::GetKey(const QString& key, const LanguageTables& langsXML)
{
    if (const auto english = langsXML.find("English"); english != langsXML.end()) {
        for (const auto& entry : *english) {
            if (entry.first.compare(key, Qt::CaseInsensitive) == 0)
                return entry.first;
        }
    }
    return key;
}

} // namespace Utils
