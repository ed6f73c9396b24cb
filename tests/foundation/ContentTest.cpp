/*
 * Checks the content against itself and against the sources that use it. The language tables must
 * hold the same keys and placeholders in each language and no key twice. The sources are then
 * searched as plain text with regular expressions for names of keys, icons and pictures, and each
 * name found must exist. Only names written as whole literals are seen; those put together at run
 * time are not.
 */
#include "engine/platform/Platform.h"
#include "foundation/language/Lang.h"
#include "foundation/language/XmlHelper.h"
#include "tests/foundation/Fixtures.h"

#include <QDirIterator>

namespace {

QString Tables()
{
    return Platform::ContentPath(Lang::DefaultPath);
}

/// The build links the content folders to the source tree.
QDir SourceTree()
{
    // The link must be resolved before going up: cleanPath removes the dots as text and would
    // otherwise stay in the build folder.
    return QDir::cleanPath(QFileInfo(Tables()).canonicalFilePath() + "/../..");
}

// Returns the first group of each match, so other groups in a pattern must be non-capturing.
QStringList Captures(const QRegularExpression& pattern, const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.append(match.captured(1));
    return found;
}

/// Fails for every name that `pattern` captures in the application's sources and that `exists` does not know.
void ExpectNamesExist(const QStringList& files, const QString& pattern,
                      const std::function<bool(const QString&)>& exists)
{
    // Lines that are only a comment are dropped, so that a name mentioned there need not exist.
    static const QRegularExpression commentLine(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
    const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
    // Without the source folder the search would find no names and pass.
    ASSERT_TRUE(expression.isValid() && SourceTree().exists("src"));
    for (const char* folder : {"src", "editions"}) {
        for (QDirIterator sources(SourceTree().filePath(folder), files, QDir::Files, QDirIterator::Subdirectories);
             sources.hasNext();) {
            const QString path = sources.next();
            for (const QString& name : Captures(expression, QString::fromUtf8(Contents(path)).remove(commentLine))) {
                if (!exists(name))
                    ADD_FAILURE() << qPrintable(SourceTree().relativeFilePath(path) + " names the missing " + name);
            }
        }
    }
}

/// Each key with its placeholders, which translations must keep.
QSet<QString> Outline(const LanguageTable& table)
{
    // Leaves out the closing brace, so {0} and {0:00} both count as {0 and a translation may
    // format a value differently.
    static const QRegularExpression placeholder(R"((\{\d+|%\d))");
    QSet<QString> outline;
    for (const auto& [key, text] : table) {
        QStringList placeholders = Captures(placeholder, text);
        // Sorted and without repeats, since a translation may use the placeholders in another
        // order or more than once.
        placeholders.sort();
        placeholders.removeDuplicates();
        // A key with a blank text is left out, so it is reported like a missing one.
        if (!text.trimmed().isEmpty())
            outline.insert(key + placeholders.join(""));
    }
    return outline;
}

std::string Listed(const QSet<QString>& names)
{
    return names.values().join(", ").toStdString();
}

} // namespace

TEST(Content, EveryKeyHasAllLanguages)
{
    const QFileInfoList files = QDir(Tables()).entryInfoList({"*.xml"});
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        const LanguageTables tables = XmlHelper::Read(file.filePath());
        const QSet<QString> english = Outline(tables["English"]);
        EXPECT_EQ(tables.size(), XmlHelper::Languages().size()) << qPrintable(file.fileName());
        for (const QString& language : XmlHelper::Languages()) {
            SCOPED_TRACE(qPrintable(file.fileName() + ", " + language));
            // The difference is taken in both directions: first what a language lacks, then what
            // only it has.
            EXPECT_EQ(Listed(english - Outline(tables[language])), "") << "missing, or with other placeholders";
            EXPECT_EQ(Listed(Outline(tables[language]) - english), "") << "not in English";
        }
    }
}

TEST(Content, NoKeyIsDefinedTwice)
{
    // Reads the whole folder at once, so a key repeated in another table is found too.
    const LanguageTables tables = XmlHelper::Read(Tables());
    QSet<QString> repeated;
    for (const LanguageTable& table : tables) {
        QSet<QString> seen;
        // Compared in lower case, so keys that differ only in case clash. The first goes into
        // seen, a later one into repeated.
        for (const auto& entry : table)
            (seen.contains(entry.first.toLower()) ? repeated : seen).insert(entry.first.toLower());
    }
    EXPECT_EQ(Listed(repeated), "");
}

TEST(Content, EveryKeyThatTheSourcesNameExists)
{
    // An empty text counts as an unknown key.
    const auto exists = [](const QString& key) { return !Lang::Text(key).isEmpty(); };
    // The literal must end its line or be followed by a semicolon or a closing brace; the start of
    // a joined string is passed over, because it is not a full key.
    ExpectNamesExist({"*.qml"}, R"re(\b(?:key|\w+Key):\s*"([^"]+)"\s*(?:$|[;}]))re", exists);
    ExpectNamesExist({"*.cpp", "*.h"},
                     R"re(\b(?:GetLanguageString|Lang::Text|Translation::Text)\(\s*"([^"]+)"\s*[,)])re", exists);
}

TEST(Content, EveryIconAndPictureThatTheScenesNameExists)
{
    const auto within = [](const QString& folder) {
        // The folder is captured by value, since the returned function outlives this call.
        return [folder](const QString& name) {
            const QString path = Platform::ContentPath(folder + "/" + name);
            return QFile::exists(path) || QFile::exists(path + ".svg") || QFile::exists(path + ".png");
        };
    };
    // Holds the only capturing group, which is why the beginnings added below use (?: instead.
    // They match icon:, names such as backIcon:, and the name inside an Icon block as long as no
    // other brace comes between.
    const QString name = R"re(:\s*"([^"]+)"\s*(?:$|[;}]))re";
    ExpectNamesExist({"*.qml"}, R"((?:\bicon|\b[a-z]\w*Icon|\bIcon\s*\{[^{}]*?\bname))" + name, within("icons"));
    ExpectNamesExist({"*.qml"}, R"((?:\bpicture|\bPicture\s*\{[^{}]*?\bfile))" + name, within("pictures"));
}
