/*
 * Checks that homework backups, game statistics and stored float arrays survive a reload, and that
 * damaged, outdated or removed data does not come back. The save managers keep their state in
 * static memory, so the tests drop it before reading to be sure that the answer comes from disk.
 * File names depend on the session's user and server generation, and the age of a result on the
 * pinned calendar.
 */
#include "engine/core/Time.h"
#include "engine/platform/Edition.h"
#include "engine/platform/Platform.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/prefs/PlayerPrefs.h"
#include "net/api/HomeworkApi.h"
#include "net/saves/FloatArrayPrefs.h"
#include "net/saves/SaveManager.h"
#include "net/saves/StatManager.h"
#include "net/testing/FakeData.h"
#include "tests/net/Roles.h"

#include <QDir>

namespace {

class SaveFiles : public testing::Test
{
protected:
    SaveFiles() { Time::SetCalendar(start); }

    static void Answer()
    {
        StatisticsRequest request;
        request.gameType = GameType::Plus;
        request.theme.data = {0, 1};
        request.themeStr = "F8";
        request.speed = 0.7f;
        request.digits = 2;
        request.actions = 5;
        request.result = 1;
        StatManager::WriteStat(request);
    }

    // Reset discards what is in memory, so GetStat has to load the file. A missing file or game
    // gives an empty list.
    static std::vector<StatData> Reloaded()
    {
        StatManager::Reset();
        return StatManager::GetStat(GameType::Plus).value_or(StatResponse()).data.value_or(std::vector<StatData>());
    }

    // Hidden files are included so that a leftover whose name begins with a dot is noticed.
    // Folders are not listed.
    static QStringList Files()
    {
        return QDir(Platform::DataPath()).entryList({"*.bin", "*.sav"}, QDir::Files | QDir::Hidden);
    }

    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    FakeSession session;
};

TEST_F(SaveFiles, AHomeworkBackupSurvivesARestartEncrypted)
{
    HomeworkApi::BackupCurrentHomework(5, 12.5f, {HomeworkResult(GameSequence({1, 2}, 500), 3, 1.0f, false, false)});
    // The field name would be readable here if the save were stored as plain JSON.
    EXPECT_FALSE(AtomicFile::Read(Platform::DataPath("id7.bin")).value().contains("last_homework"));

    // Dropping the save stands for a restart. The first call then loads the file and returns true,
    // the second finds it loaded already and returns false, and a change of user makes it load
    // again.
    SaveManager::currentSave.reset();
    EXPECT_TRUE(SaveManager::InitSaveFile());
    EXPECT_FALSE(SaveManager::InitSaveFile());
    EXPECT_EQ(SaveManager::currentSave->last_homework_timer, 12.5f);
    EXPECT_EQ(SaveManager::currentSave->last_homework_result.at(0).answer, "3");
    EXPECT_EQ(SaveManager::currentSave->SaveDate(), start);

    session.id = 8;
    EXPECT_TRUE(SaveManager::InitSaveFile());
    EXPECT_EQ(SaveManager::currentSave->last_homework_id, 0);
}

TEST_F(SaveFiles, ResultsAreKeptInTheOldServersRowsForAWeek)
{
    Answer();
    Time::SetCalendar(start.addSecs(1));
    Answer();
    EXPECT_EQ(Reloaded().at(0).fields.join(u' '), "01 1700000000 F8 0.7 2 4 1 0");
    EXPECT_FALSE(StatManager::GetStat(GameType::Minus));

    // The first result is now 7 days and 1 s old and goes; the second is exactly 7 days old and
    // stays.
    Time::SetCalendar(start.addSecs(7 * 24 * 3600 + 1));
    ASSERT_EQ(Reloaded().size(), 1u);
    EXPECT_EQ(Reloaded()[0].fields[0], "11");
}

TEST_F(SaveFiles, AnEarlierSaveIsRemovedOnlyOnceItsSuccessorExists)
{
    // With the old server the file is named after the user's key, with the new one after the id.
    session.newApi = false;
    Answer();
    session.newApi = true;

    // A folder under the new name makes writing the successor fail. The results must still be
    // readable, and the old file must remain.
    const QString obstacle = Platform::DataPath("Games_id7.bin");
    QDir().mkpath(obstacle);
    EXPECT_EQ(Reloaded().at(0).fields[2], "13");
    EXPECT_EQ(Files(), QStringList{"Games_ann@school.test_Ann.bin"});

    QDir().rmdir(obstacle);
    Reloaded();
    EXPECT_EQ(Files(), QStringList{"Games_id7.bin"});
    // Still one row: moving the save must not add its results twice.
    EXPECT_EQ(Reloaded().size(), 1u);
}

TEST_F(SaveFiles, ANameCannotLeadOutOfTheFolderAndAllSavesCanBeRemoved)
{
    session.newApi = false;
    // Used as it stands, this name would lead out of the data folder, and the files would be
    // absent from the list below.
    session.key = "../../escape";
    HomeworkApi::BackupCurrentHomework(1, 0.0f, {});
    // Switched on between the two saves, so the backup is a .bin file and the statistics a .sav
    // file; removal has to find both.
    Edition::Current().isTestMode = true;
    Answer();
    EXPECT_EQ(Files().size(), 2);
    EXPECT_EQ(Files().filter(".sav").size(), 1);

    SaveManager::RemoveSaveAndCache();
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(SaveFiles, RemovedSavesDoNotComeBackFromMemory)
{
    Answer();
    // Shows what a single answer looks like on disk. After the removal a new answer must give the
    // same row again, which fails if older rows linger in memory.
    const std::vector<StatData> once = Reloaded();
    Answer();
    HomeworkApi::BackupCurrentHomework(5, 12.5f, {});

    SaveManager::RemoveSaveAndCache();
    Answer();
    ASSERT_EQ(Reloaded().size(), 1u);
    EXPECT_EQ(Reloaded()[0].fields, once.at(0).fields);
    EXPECT_TRUE(SaveManager::InitSaveFile());
    EXPECT_EQ(SaveManager::currentSave->last_homework_id, 0);
}

TEST_F(SaveFiles, ADamagedFileReadsAsFresh)
{
    // Three depths of damage: text that was never encrypted, encrypted text that is not valid
    // JSON, and valid JSON with a number where a row of fields belongs.
    for (const QString& text :
         {QString("garbage"), SaveManager::Encrypt("[1"), SaveManager::Encrypt(R"({"stat":{"Plus":[[1]]}})")}) {
        AtomicFile::Write(Platform::DataPath("Games_id7.bin"), text.toUtf8());
        EXPECT_TRUE(Reloaded().empty());
    }
}

TEST(FloatArrays, KeepTheirStoredForm)
{
    FloatArrayPrefs::Set("day", {1.0f, -2.5f});
    // A zero byte comes first, then each float as four bytes with the lowest first: 1.0 is
    // 3f800000 and is stored as 0000803f.
    EXPECT_EQ(QByteArray::fromBase64(PlayerPrefs::GetString("day").toLatin1()).toHex(), "000000803f000020c0");
    EXPECT_EQ(FloatArrayPrefs::Get("day"), std::vector({1.0f, -2.5f}));
    for (const char* damaged : {"", "AAAA", "AQAAAAA="}) {
        PlayerPrefs::SetString("day", damaged);
        EXPECT_TRUE(FloatArrayPrefs::Get("day").empty());
    }
}

TEST(FaultSwitches, ActForTheirFirstReadsInTestModeOnly)
{
    Utils::Tests::BoolTest fault("fault", true, 2);
    // A read outside test mode gives false and uses up neither of the two faults, so the first two
    // reads in test mode are still true.
    EXPECT_FALSE(fault.Value());
    Edition::Current().isTestMode = true;
    for (const bool expected : {true, true, false, false})
        EXPECT_EQ(fault.Value(), expected);
}

} // namespace
