#include "app/roles/ShellPanel.h"
#include "foundation/log/LogHelper.h"
#include "tests/journeys/homework/HomeworkVisit.h"
#include "tests/journeys/lessons/LessonJourney.h"
#include "tests/support/TeacherJourney.h"

#include <QDirIterator>

using testing::HasSubstr;

/// Where the kernel refuses the mounts that a failing disk needs, the test is skipped with the kernel's reason.
#define SKIP_WITHOUT_FAILING_DISK()                                                                                    \
    if (const auto refused = Sandbox::WhyNoFailingDisk())                                                              \
    GTEST_SKIP() << "No failing disk can be made here: " << refused->toStdString()

namespace {

/// The local databases' complaints, which are logged as exceptions.
const QStringList DiskErrors{"SQLite: attempt to write a readonly database", "SQLite: database or disk is full"};

/// Every file below the data and cache folders, by path, with its content.
std::map<QString, QByteArray> Files()
{
    std::map<QString, QByteArray> files;
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        for (QDirIterator found(Sandbox::Path(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             found.hasNext();) {
            QFile file(found.next());
            // Qt's own cache of compiled QML is not the application's to keep.
            if (file.fileName().endsWith("/.filler") || file.fileName().contains("/qmlcache/"))
                continue;
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            files[file.fileName()] = file.readAll();
        }
    }
    return files;
}

void ExpectUnchanged(const std::map<QString, QByteArray>& before)
{
    const auto after = Files();
    for (const auto& [path, bytes] : before) {
        // A log may have grown by what fitted.
        const QByteArray now = after.contains(path) ? after.at(path) : QByteArray();
        EXPECT_TRUE(path.endsWith(".log") ? now.startsWith(bytes) : now == bytes)
            << path.toStdString() << " has changed from " << bytes.size() << " bytes to " << now.size();
    }
}

std::string DiskName(const testing::TestParamInfo<Sandbox::Disk>& disk)
{
    return disk.param == Sandbox::Disk::Full ? "Full" : "ReadOnly";
}

/// A day at the homework on a disk that takes no more writes.
class FailingDisk : public HomeworkVisit, public testing::WithParamInterface<Sandbox::Disk>
{
protected:
    /// An error that the application does not know makes it write a report.
    void PlayASet()
    {
        Launch(Editions::School());
        Arrive();
        School().Faults().ErrorBody("getSequance", "Something odd", 1);
        StartSet();
        Answer();
        Answer(1);
        Click("HomeworkAnotherTry/No");
    }
};

} // namespace

TEST_P(FailingDisk, LogsEachFailedWriteKeepsTheFilesAndGoesOn)
{
    SKIP_WITHOUT_FAILING_DISK();

    InEarlierRun([&] {
        PlanOneSet("playtime = 50");
        PlayASet();
        AwaitQuestion();
    });
    InEarlierRun(
        [&] {
            const auto before = Files();
            ASSERT_FALSE(before.empty());
            expectedErrors = DiskErrors;
            PlayASet();
            for (int frame = 0; ISchoolRoom::mode == Mode::Homework && frame < 3000 && !HasFailure(); ++frame) {
                const SceneObject statistics = ShellPanel::Of(PanelId::KelintaNewStat);
                if (Room().submitButton.IsActive() && Room().CurrentSequence()) {
                    Enter(RightAnswer());
                    Click("HomeworkPad/Submit");
                } else if (statistics && statistics.IsActive()) {
                    Click(statistics.Find("Close"));
                }
                Step();
            }
            AwaitShelf();
            EXPECT_THAT(Uploaded(), testing::StartsWith("RWRW")) << "it went on from the stored answers";
            Quit();
            const QString logs = LogHelper::Logs();

            ExpectUnchanged(before);
            // A log cannot tell of its own file, but it goes to the console too.
            EXPECT_TRUE(
                std::ranges::any_of(before, [](const auto& file) { return file.first.endsWith("UserReports.json"); }));
            for (const char* written :
                 {"Cannot write", "Preferences.json", "Game save error", ".bin", "UserReports.json"})
                EXPECT_THAT(logs.toStdString(), HasSubstr(written));
            // A full disk still takes the statistics' empty transactions at start.
            if (GetParam() == Sandbox::Disk::ReadOnly) {
                EXPECT_THAT(logs.toStdString(), HasSubstr("SQLite: attempt to write a readonly database"));
            }
        },
        GetParam());
}

INSTANTIATE_TEST_SUITE_P(Disks, FailingDisk, testing::Values(Sandbox::Disk::Full, Sandbox::Disk::ReadOnly), DiskName);

namespace {

/// A teacher's groups, which live in the local store, on a disk that takes no more writes.
class TeacherOnFailingDisk : public TeacherJourney, public testing::WithParamInterface<Sandbox::Disk>
{
protected:
    void AddGroup(const QString& name)
    {
        Click("AddGroup");
        Fill("GroupWind/Name", name);
        Click("GroupWind/Yes");
    }
};

} // namespace

TEST_P(TeacherOnFailingDisk, LogsTheStoreErrorKeepsTheStoreAndGoesOn)
{
    SKIP_WITHOUT_FAILING_DISK();

    InEarlierRun([&] {
        EnterAsTeacher();
        AddGroup("Owls");
        EXPECT_TRUE(RunUntil([] { return !IsShown("GroupWind"); }));
        EXPECT_TRUE(RunUntil([] { return bool(RowWith("GroupRow", "Owls")); }));
    });
    InEarlierRun(
        [&] {
            expectedErrors = DiskErrors;
            const auto before = Files();
            EnterAsTeacher();
            EXPECT_TRUE(RowWith("GroupRow", "Owls"));
            AddGroup("Bats");
            EXPECT_TRUE(RunUntil([] { return Shows(Said("error_request")); }));
            EXPECT_TRUE(IsShown("GroupWind")) << "the window stays open to be saved again";
            EXPECT_EQ(TextOf("GroupWind/Name"), "Bats");
            Click("GroupWind/No");
            EXPECT_FALSE(RowWith("GroupRow", "Bats")) << "a group that was not stored is not shown either";
            EXPECT_TRUE(RowWith("GroupRow", "Owls"));
            Quit();
            ExpectUnchanged(before);
            EXPECT_THAT(LogHelper::Logs().toStdString(), HasSubstr("SQLite: "));
        },
        GetParam());
}

INSTANTIATE_TEST_SUITE_P(Disks, TeacherOnFailingDisk, testing::Values(Sandbox::Disk::Full, Sandbox::Disk::ReadOnly),
                         DiskName);

namespace {

/// Lessons, which are cached and whose progress is kept, on a disk that takes no more writes.
class LessonsOnFailingDisk : public LessonJourney, public testing::WithParamInterface<Sandbox::Disk>
{};

} // namespace

TEST_P(LessonsOnFailingDisk, KeepTheProgressAndTheCacheAndGoOn)
{
    SKIP_WITHOUT_FAILING_DISK();

    InEarlierRun([&] {
        EnterSchool();
        StartLesson();
        Run(5);
        LeaveLesson();
        EXPECT_FALSE(SavedProgress().isEmpty());
    });
    InEarlierRun(
        [&] {
            expectedErrors = DiskErrors;
            const auto before = Files();
            EnterSchool();
            StartLesson();
            Run(5);
            LeaveLesson();
            OpenTheme("Five helps out");
            ClickText("3. Adding with the five");
            EXPECT_TRUE(RunUntil(LessonsController::IsRunning)) << "a lesson that cannot be cached still plays";
            Quit();
            ExpectUnchanged(before);
            for (const char* written : {"AllowedLessons.json", "LessonsCache"})
                EXPECT_THAT(LogHelper::Logs().toStdString(), HasSubstr(written));
        },
        GetParam());
}

INSTANTIATE_TEST_SUITE_P(Disks, LessonsOnFailingDisk, testing::Values(Sandbox::Disk::Full, Sandbox::Disk::ReadOnly),
                         DiskName);
