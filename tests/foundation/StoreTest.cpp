/*
 * Runs the QuorApp store against a real SQLite file, with Init loading it, background work writing
 * to it and Unload closing it. Settle waits for that work, so a test that skips it is looking at
 * the store while loading or saving is still under way. Several tests open the same file a second
 * time to inspect it or to break a table behind the store's back. The teacher's id decides which
 * groups are visible, and the edition decides which tables exist.
 */
#include "engine/core/PendingWork.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Edition.h"
#include "engine/platform/Platform.h"
#include "foundation/sqlite/Database.h"
#include "foundation/store/QuorApp.h"
#include "foundation/store/StoreRoles.h"
#include "tests/foundation/Fixtures.h"
#include "tests/foundation/TestUser.h"

#include <QTest>

using namespace Quillon;

namespace {

// Stands in for the list of saved devices and notes the order in which the store calls it. It must
// be registered before the store starts, since loading hands over the rows.
struct TestDevices : QObject, ISavedDevices
{
    TestDevices() { Singleton<ISavedDevices>::SetInstance(this); }

    void SetSavedDevices(std::vector<std::shared_ptr<EkelintaStore>> loaded) override { rows = std::move(loaded); }
    void ScanSavedDevices() override { calls += "scan "; }
    void MigrateSavedDevices() override { calls += "migrate "; }

    std::vector<std::shared_ptr<EkelintaStore>> rows;
    std::string calls;
};

struct Store : testing::Test
{
    Store() { Edition::Current().switches.IS_TEACHER_APP = true; }
    // Closes the store after each test, so the next one does not inherit its state.
    ~Store() override { QuorApp::Unload(); }

    static void Settle()
    {
        // Qt goes on handling events during the wait, so callbacks from background work can
        // arrive. A timeout fails the test but returns only from this function, not from the test
        // that called it.
        ASSERT_TRUE(QTest::qWaitFor([] { return PendingWork::Count() == 0; }, 60'000));
    }

    static void Restart()
    {
        QuorApp::Unload();
        QuorApp::Init();
        Settle();
    }

    static QString Path() { return Platform::DataPath(QString(Edition::Current().productName).remove(u' ') + ".db"); }

    std::optional<bool> AddGroup(const QString& name)
    {
        // Stays empty if the callback never comes, which tells a missing answer from a failed one.
        // The callback writes to this local variable, so the work has to settle before the
        // function returns.
        std::optional<bool> stored;
        QuorApp::AddGroup(courseStart, 2, name, 3, "15:00", "12,5", 4,
                          {&teacher, [&](bool success) { stored = success; }});
        Settle();
        return stored;
    }

    const QDateTime courseStart{{2000, 1, 1}, {0, 0}};
    TestUser teacher;
};

} // namespace

TEST_F(Store, AStudentEditionKeepsOnlyKeysAndDevices)
{
    // The fixture has already chosen the teacher edition, so this has to change before Restart
    // creates the tables.
    Edition::Current().switches.IS_TEACHER_APP = false;
    TestDevices devices;
    Restart();
    EXPECT_EQ(devices.calls, "scan migrate ");
    const auto tables = Sqlite::Database(Path()).Query("SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite%'");
    EXPECT_EQ(tables, (std::vector<QVariantMap>{{{"name", "StringStore"}}, {{"name", "Ekelintas"}}}));

    // Changed again before the insert has given the row its key.
    const auto device = std::make_shared<EkelintaStore>();
    QuorApp::db().Insert(device);
    device->ip = "127.77.0.3";
    QuorApp::db().InsertOrReplace(device);
    Restart();
    // The second write must wait for the key and replace the row. Had it gone ahead without one,
    // two devices would be loaded here.
    ASSERT_EQ(devices.rows.size(), 1u);
    EXPECT_EQ(devices.rows[0]->ip, "127.77.0.3");
}

TEST_F(Store, KeysReadAsTheirDefaultUntilLoadedAndEarlyWritesWin)
{
    Restart();
    QuorApp::UpdateKey("LatestEkelinta", "AA");
    QuorApp::UpdateKey("Other", "old");
    // Nothing has settled yet, so Unload itself must finish the two writes. The values are found
    // again below.
    QuorApp::Unload();

    QuorApp::Init();
    // Loading has only begun, so the default is returned even though the file holds AA. The value
    // written next must not be overwritten by the older one when loading ends.
    EXPECT_EQ(QuorApp::GetKey("LatestEkelinta", "none"), "none");
    QuorApp::UpdateKey("Other", "new");
    Settle();
    EXPECT_EQ(QuorApp::GetKey("LatestEkelinta"), "AA");
    EXPECT_EQ(QuorApp::GetKey("Other"), "new");
}

TEST_F(Store, LocalGroupsAndGuestsBelongToTheirTeacherAndSurviveARestart)
{
    Restart();
    EXPECT_EQ(AddGroup("Owls"), true);
    const Group group = *QuorApp::GetWithGroups().at(0);
    QuorApp::AddGuest(group, "Gone");
    QuorApp::AddGuest(group, "Kim");
    // The inserts may still be waiting, so this delete has to take effect after them. The first
    // guest added is the first listed, and only Kim remains.
    QuorApp::DeleteGuest(QuorApp::GetWithGuests(group).at(0));
    Settle();
    EXPECT_EQ(QuorApp::GetWithGuests(group).size(), 1u);

    Restart();
    const GroupPtr loaded = QuorApp::GetWithGroups().at(0);
    // Local groups and guests take negative ids from their rows. This is the first group, hence
    // -1, and Kim was the second guest stored, hence -2 even after the first was deleted.
    EXPECT_EQ(loaded->GroupId(), -1);
    EXPECT_EQ(loaded->Title(), "Owls");
    // Days count from 0 for Monday, so the 2 passed by AddGroup is Wednesday.
    EXPECT_EQ(loaded->GetDayOfWeek(), "Среда");
    EXPECT_EQ(loaded->price, 12.5f);
    EXPECT_EQ(loaded->dbCourse_start_date, courseStart);
    // Dates are stored as steps of 100 nanoseconds since the start of year 1. Up to 2000 that is
    // 730,119 days of 864,000,000,000 steps each.
    EXPECT_EQ(Sqlite::Database(Path()).Query("SELECT * FROM \"Group\"").at(0)["dbCourse_start_date"].toLongLong(),
              630822816000000000);

    const StudentList guests = QuorApp::GetWithGuests(*loaded);
    ASSERT_EQ(guests.size(), 1u);
    EXPECT_EQ(guests[0]->GetName(), "Kim");
    EXPECT_EQ(guests[0]->UserId(), -2);
    teacher.id = 2;
    EXPECT_TRUE(QuorApp::GetWithGroups().empty());
}

TEST_F(Store, AGroupThatCannotBeStoredIsDroppedAndReported)
{
    Restart();
    // Without its table the insert fails in the background. The callback must then say false, and
    // the group must not stay in the list.
    Sqlite::Database(Path()).Execute("DROP TABLE \"Group\"");
    EXPECT_EQ(AddGroup("Owls"), false);
    EXPECT_TRUE(QuorApp::GetWithGroups().empty());
}

TEST_F(Store, AGuestWhoseRowCannotBeDeletedStaysListed)
{
    Restart();
    EXPECT_EQ(AddGroup("Owls"), true);
    const Group group = *QuorApp::GetWithGroups().at(0);
    QuorApp::AddGuest(group, "Kim");
    Settle();
    Sqlite::Database(Path()).Execute("DROP TABLE \"Student\"");
    QuorApp::DeleteGuest(QuorApp::GetWithGuests(group).at(0));
    Settle();
    // The failed delete must leave the guest in the list, matching what the user could not remove.
    ASSERT_EQ(QuorApp::GetWithGuests(group).size(), 1u);
    EXPECT_EQ(QuorApp::GetWithGuests(group)[0]->GetName(), "Kim");
}

TEST_F(Store, CachedRostersReadAsTheServersOwn)
{
    Restart();
    // No value means that nothing has been cached yet. Once students are cached, an unknown group
    // gives an empty list instead.
    EXPECT_FALSE(QuorApp::GetStudentFromCache(12));
    const auto group =
        JsonEx::ParseAs<GroupObjTitle>(R"({"id":12,"dbId":9,"title":{"ru":null,"md":"Bufnițe"}})").value();
    // Both spellings of the course id are accepted, so one student belongs to group 12 and the
    // other to 13.
    const auto students = JsonEx::ParseAs<StudentList>(R"([{"id":5,"course_id":12},{"id":6,"courseId":13}])").value();
    // The second round repeats the first fetch and must replace its rows. Otherwise the counts
    // below would double.
    for (int fetch = 0; fetch < 2; ++fetch) {
        QuorApp::CacheGroup({std::make_shared<GroupObjTitle>(group)});
        QuorApp::CacheAllStudent(students);
    }

    Restart();
    const GroupList groups = QuorApp::GetGroupsFromCache();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->GroupId(), 12);
    EXPECT_EQ(groups[0]->Title(), "Bufnițe");
    EXPECT_EQ(QuorApp::GetActiveStudentCount(group), 1);
    EXPECT_TRUE(QuorApp::GetStudentFromCache(99).value().empty());
    teacher.id = 2;
    EXPECT_TRUE(QuorApp::GetGroupsFromCache().empty());
    // Cached students are found by their group alone, so they stay readable for another teacher,
    // while the list of groups does not.
    EXPECT_EQ(QuorApp::GetStudentFromCache(12).value().at(0)->UserId(), 5);
}

TEST_F(Store, ATableThatCannotBeReadLeavesTheOthersLoaded)
{
    TestDevices devices;
    Restart();
    QuorApp::UpdateKey("LatestEkelinta", "AA");
    EXPECT_EQ(AddGroup("Owls"), true);
    // Closes the store before its tables are changed from outside.
    QuorApp::Unload();
    // A view over a table that is gone: it exists, so it is not made again, and every read of it fails.
    Sqlite::Database file(Path());
    file.Execute("DROP TABLE \"Group\"");
    file.Execute("CREATE TABLE Gone(a)");
    file.Execute("CREATE VIEW \"Group\" AS SELECT a FROM Gone");
    file.Execute("DROP TABLE Gone");

    // The first start has already noted its calls, so they are cleared to show that scanning and
    // migrating also happen when a table cannot be read.
    devices.calls.clear();
    Restart();
    EXPECT_TRUE(QuorApp::GetWithGroups().empty());
    EXPECT_EQ(QuorApp::GetKey("LatestEkelinta"), "AA");
    EXPECT_EQ(devices.calls, "scan migrate ");
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheStoreWorks)
{
    const QByteArray noise(4096, 'x');
    AtomicFile::Write(Path(), noise);
    Restart();
    EXPECT_EQ(AddGroup("Owls"), true);
    EXPECT_EQ(Contents(Path() + ".damaged"), noise);
}

TEST_F(Store, AStudentWhoConnectedTwiceMustLeaveTwice)
{
    // The same student is connected twice, and connections are counted: after the first departure
    // one is left, so the status is still Online.
    QuorApp::ConnectStudents({7, 7});
    QuorApp::DisconnectStudent(7);
    EXPECT_EQ(QuorApp::GetOnlineStatus(7), "Online");
    QuorApp::DisconnectStudent(7);
    EXPECT_EQ(QuorApp::GetOnlineStatus(7), "Offline");
}

TEST(Sqlite, AFailedTransactionChangesNothing)
{
    Sqlite::Database db(":memory:");
    db.Execute("CREATE TABLE t (n INTEGER NOT NULL)");
    const auto work = [&] {
        db.Execute("INSERT INTO t VALUES (@n)", {{"n", 1}});
        // An empty QVariant is stored as NULL, which the column forbids. The first insert had
        // succeeded by then, so the empty table shows that it was rolled back, and the error still
        // reaches the caller.
        db.Execute("INSERT INTO t VALUES (@n)", {{"n", QVariant()}});
    };
    EXPECT_THROW(db.Transaction(work), Sqlite::Error);
    EXPECT_TRUE(db.Query("SELECT * FROM t").empty());
}
