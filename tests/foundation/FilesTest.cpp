/*
 * Turns awkward texts into file names that stay inside their folder and apart from each other,
 * then shows that a damaged file set aside gets a free name instead of overwriting an earlier one.
 */
#include "foundation/files/FileName.h"
#include "tests/foundation/Fixtures.h"

#include <QTemporaryDir>

TEST(FileName, CannotLeaveItsFolder)
{
    // A percent sign is escaped as well, so the plain text %2F cannot pass for an escaped slash.
    const std::pair<const char*, const char*> cases[] = {
        {"Аня Б. Иванова", "Аня Б. Иванова"},
        {"kid@school.test_Guest", "kid@school.test_Guest"},
        {"../../x", "%2E.%2F..%2Fx"},
        {"..", "%2E%2E"},
        {"C:\\a\n", "C%3A%5Ca%0A"},
        {"%2F", "%252F"},
        {"nul.txt", "%6Eul.txt"},
        {"", "%"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(FileName::Escape(text).toStdString(), expected);
}

TEST(FileName, LongNamesFitAndStayApart)
{
    // 500 Cyrillic letters take 1000 bytes in UTF-8, beyond the 255 that common file systems allow
    // for a name.
    const QString name(500, u'ж');
    EXPECT_NE(FileName::Escape(name + "a"), FileName::Escape(name + "b"));
    const QTemporaryDir folder;
    EXPECT_TRUE(AtomicFile::Write(folder.filePath(FileName::Escape(name) + ".bin"), "x"));
}

TEST(AtomicFile, SettingAsideKeepsEveryDamagedFile)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("new/file");
    for (const char* bytes : {"first", "second"}) {
        ASSERT_TRUE(AtomicFile::Write(path, bytes));
        ASSERT_TRUE(AtomicFile::SetAside(path));
    }
    EXPECT_FALSE(AtomicFile::Read(path));
    EXPECT_EQ(Contents(path + ".damaged"), "first");
    EXPECT_EQ(Contents(path + ".damaged-2"), "second");
    // The path needs a folder where a file already lies.
    EXPECT_FALSE(AtomicFile::Write(path + ".damaged/below-a-file", "x"));
}
