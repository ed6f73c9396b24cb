/*
 * Checks the stored list of devices and the search for them on the network. The registry tests
 * open a store for each test, change devices through the registry and then read the rows back from
 * the store, so they judge what was written and not just what is in memory. Store work finishes
 * later, so it has to be waited for before its result is used. The network tests replace the
 * platform's addresses and kind, which are shared by the whole process.
 */
#include "device/discovery/LocalScanner.h"
#include "device/discovery/WifiEx.h"
#include "device/registry/EKConfig.h"
#include "device/registry/EKelintasDB.h"
#include "device/registry/StringArrayPrefs.h"
#include "engine/core/PendingWork.h"
#include "engine/platform/Platform.h"
#include "foundation/log/LogHelper.h"
#include "foundation/prefs/PlayerPrefs.h"
#include "foundation/store/QuorApp.h"
#include "net/events/ServerCommand.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

class Registry : public testing::Test
{
protected:
    Registry()
    {
        QuorApp::Init();
        Finish();
    }
    ~Registry() override { QuorApp::Close(); }

    // Runs events and frames until no work is pending. It makes at least one pass, so callbacks
    // already waiting are delivered too.
    static void Finish()
    {
        do {
            QCoreApplication::processEvents();
            Frames::Step();
        } while (PendingWork::Count() > 0);
    }

    /// What the file holds, as "mac number nameplate ip user".
    static std::vector<std::string> Stored()
    {
        std::vector<std::string> texts;
        // The callback fills a local list by reference, so the wait below must come before the
        // return.
        QuorApp::db().Load<EkelintaStore>([&](const auto& rows) {
            for (const auto& row : rows) {
                const QStringList fields{row->mac, row->number, row->nameplate, row->ip, QString::number(row->user_id)};
                // Empty fields vanish with their spaces: a row with only a MAC reads "B 0", where
                // 0 means that no student has it.
                texts.push_back(fields.join(' ').simplified().toStdString());
            }
        });
        Finish();
        return texts;
    }
};

TEST_F(Registry, SavingAgainKeepsWhatIsNotGiven)
{
    EKelintasDB::AddOrUpdateEKelinta("A", {.number = "12", .lIP = "10.0.0.1", .nameplate = "Fox"});
    // The number is left empty and keeps its 12, and the nameplate is not touched, while the
    // address given here replaces the old one.
    EKelintasDB::SaveNewEA("A", {}, "10.0.0.2");
    EXPECT_THAT(Stored(), testing::ElementsAre("A 12 Fox 10.0.0.2 0"));
}

TEST_F(Registry, DeletingRemovesEveryRowOfTheMac)
{
    // The rows are inserted directly, because saving through the registry would update the first
    // "A" and not add a second.
    for (const char* mac : {"A", "B", "A"})
        QuorApp::db().Insert(EKelintasDB::ekelintas.emplace_back(new EkelintaStore{.mac = mac}));
    EKelintasDB::DeleteEKelinta("A");
    EXPECT_THAT(Stored(), testing::ElementsAre("B 0"));
}

TEST_F(Registry, ABulkDeleteRemovesEachMacAndLogsHowLongItTook)
{
    LogHelper::Init();
    for (const char* mac : {"A", "B", "C"})
        EKelintasDB::SaveNewEA(mac, {}, {});
    // Remembers where the log ends now, so that only lines added by the deletion are searched.
    const qsizetype before = LogHelper::Logs().size();
    EKelintasDB::DeleteEKelintas({"A", "C"});
    EXPECT_THAT(Stored(), testing::ElementsAre("B 0"));
    EXPECT_THAT(LogHelper::Logs().mid(before).toStdString(),
                testing::ContainsRegex("<color=#FFEBCD>Ekelintas deleted</color>: [0-9.]+ s\\."));
    LogHelper::DeInit();
}

TEST_F(Registry, AStudentHasOneDevice)
{
    Quillon::Student student;
    student.id = 7;
    for (const char* mac : {"A", "B"}) {
        EKelintasDB::SaveNewEA(mac, {}, {});
        // Assigning "B" has to take the student away from "A", whose row stays but goes back to 0.
        EKelintasDB::AssignToStudent(student, mac);
    }
    EXPECT_THAT(Stored(), testing::ElementsAre("A 0", "B 7"));
}

TEST_F(Registry, TheOldListIsMovedOnce)
{
    // The marker 3 and the lengths 13, 3 and 4.
    const QString oldList = "Aw0DBA==|A:12:10.0.0.1B::C:5:";
    PlayerPrefs::SetString("EaConfigs", oldList);
    EKelintasDB::MigrateFromPlayerPrefs();
    EXPECT_THAT(Stored(), testing::ElementsAre("A 12 10.0.0.1 0", "B 0", "C 5 0"));
    EXPECT_EQ(EKConfig::LastMAC(), "A");
    EXPECT_FALSE(PlayerPrefs::HasKey("EaConfigs"));

    EKelintasDB::DeleteAllEKelintas();
    // The list is put back after everything was deleted; moving it a second time would bring
    // deleted devices back.
    PlayerPrefs::SetString("EaConfigs", oldList);
    EKelintasDB::MigrateFromPlayerPrefs();
    EXPECT_TRUE(Stored().empty());
}

// A row without MAC, and a free row, would otherwise answer for every empty key and every new guest.
TEST_F(Registry, NoMacAndNoStudentFindNothingAndAnOldEntryWithoutMacIsNotMoved)
{
    QuorApp::db().Insert(EKelintasDB::ekelintas.emplace_back(new EkelintaStore{.mac = ""}));
    EKelintasDB::SaveNewEA("A", {}, {});
    Quillon::Student guest;
    EXPECT_EQ(EKelintasDB::GetEkelinta(""), nullptr);
    EXPECT_EQ(EKelintasDB::GetEkelintaForStudent(guest), nullptr);
    EKelintasDB::DeleteAllEKelintas();

    // The marker 3 and the lengths 13 and 3.
    PlayerPrefs::SetString("EaConfigs", "Aw0D|A:12:10.0.0.1:5:");
    // Moving happens once, so it is asked for again here, and the test does not depend on whether
    // another one has already done it.
    PlayerPrefs::SetInt("NeedMigration", 1);
    EKelintasDB::MigrateFromPlayerPrefs();
    EXPECT_THAT(Stored(), testing::ElementsAre("A 12 10.0.0.1 0"));
}

TEST(StringArrayPrefs, ADamagedListReadsAsEmpty)
{
    // A damaged list is given up as a whole; the "A" behind the bar must not be returned on its
    // own.
    for (const char* stored : {"", "Aw|A", "AgE=|A", "AwU=|A"}) {
        PlayerPrefs::SetString("List", stored);
        EXPECT_TRUE(StringArrayPrefs::Get("List").isEmpty()) << stored;
    }
    // Lengths and not separators divide the texts, so a bar inside a text and an empty text both
    // survive.
    ASSERT_TRUE(StringArrayPrefs::Set("List", {"a|b", "", "c"}));
    // A length is kept in one byte, so 256 characters are refused, and the list stored before
    // stays as it was.
    EXPECT_FALSE(StringArrayPrefs::Set("List", {QString(256, 'x')}));
    EXPECT_EQ(StringArrayPrefs::Get("List"), QStringList({"a|b", "", "c"}));
}

TEST(LocalScanner, CandidatesAreTheHostsOfEachOwnNetwork)
{
    const QStringList hosts =
        LocalScanner::CreateLocalRanges({"10.0.0.7", "", "fe80::1", "10.0.1.9", "10.0.0.8"}, 1, 255, {"10.0.0.1"});
    EXPECT_EQ(hosts.size(), 254 + 255);
    EXPECT_EQ(hosts.first(), "10.0.0.2");
    EXPECT_EQ(hosts.last(), "10.0.1.255");

    Platform::Override().kind = Platform::Kind::IOS;
    const QStringList hotspot = LocalScanner::CreateLocalRanges({}, 1, 255, {});
    EXPECT_EQ(hotspot.size(), 14);
    EXPECT_EQ(hotspot.first(), "172.20.10.2");

    EXPECT_FALSE(WifiEx::CanScanFrom({"192.168.77.100"}));
    EXPECT_TRUE(WifiEx::CanScanFrom({"192.168.77.100", "10.0.0.7"}));
}

TEST(WifiEx, AnIPhoneLooksOnlyOnItsRouteOutAndItsOwnHotspot)
{
    // The last two addresses begin like the hotspot's when compared as text, so a careless prefix
    // check would let them through.
    Platform::Override().addresses = {QHostAddress("10.0.0.7"), QHostAddress("172.20.10.3"),
                                      QHostAddress("172.20.100.4"), QHostAddress("172.20.1.5")};
    const QStringList all{"10.0.0.7", "172.20.10.3", "172.20.100.4", "172.20.1.5"};
    struct Case
    {
        Platform::Kind kind;
        QHostAddress route;
        QStringList expected;
    };
    const Case cases[] = {
        {Platform::Kind::Linux, {}, all},
        {Platform::Kind::Android, {}, all},
        {Platform::Kind::IOS, {}, {"172.20.10.3"}},
        {Platform::Kind::Linux, QHostAddress("10.0.0.7"), QStringList{"10.0.0.7"} + all},
        {Platform::Kind::IOS, QHostAddress("192.168.1.20"), {"192.168.1.20", "172.20.10.3"}},
    };
    for (const auto& [kind, route, expected] : cases) {
        Platform::Override().kind = kind;
        Platform::Override().routeAddress = route;
        EXPECT_EQ(WifiEx::GetIP(), expected) << static_cast<int>(kind) << ' ' << route.toString().toStdString();
    }

    // The kind is still iOS from the last row, so an address that is neither route nor hotspot
    // gives nothing.
    Platform::Override().addresses = {QHostAddress("10.0.0.7")};
    Platform::Override().routeAddress = QHostAddress();
    EXPECT_TRUE(WifiEx::GetIP().isEmpty()) << "on iOS";
    // The override is shared by the whole process and has to be reset for the tests that follow.
    Platform::Override() = {};
}
