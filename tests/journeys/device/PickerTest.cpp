/*
 * Uses the device picker as a pupil would and checks which simulated devices it lists, which one
 * is connected and what is stored about them. Found and saved devices appear in the same dropdown;
 * picking selects one, and the power switch decides whether it is connected. Other tests restart
 * the app to see the saved address used, follow the status button and the old-firmware pop-up, and
 * open the workbench's monitor with its rows, log and log files.
 */
#include "app/AppSettings.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/discovery/LocalScanManager.h"
#include "device/monitor/EKIndicator.h"
#include "device/monitor/EKMonitor.h"
#include "device/monitor/EKMonitorItem.h"
#include "device/registry/EKConfig.h"
#include "device/registry/EKelintasDB.h"
#include "device/ui/SchoolAbacusPanel.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Picture.h"
#include "tests/support/DeviceJourney.h"

#include <QTemporaryDir>

using Standin::Wire::Command;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Picker : public DeviceJourney
{
protected:
    void OpenPicker()
    {
        Click("ProfileStrip/DeviceButton");
        ASSERT_TRUE(WaitFor("AbacusPicker"));
    }

    // Takes the text as the list shows it: a device with a number needs the number, a colon and
    // its MAC, one without a number the MAC alone. The dropdown is opened first, because the entry
    // is clicked in the open list.
    void Pick(const QString& option)
    {
        Click("AbacusPicker/Devices");
        Click("DropdownList/" + option);
    }

    static QStringList Options() { return Find<Dropdown>("AbacusPicker/Devices")->Options(); }
};

TEST_F(Picker, AFoundDeviceIsPickedConnectedAndReleased)
{
    auto& mine = AddAbacus();
    auto& other = AddAbacus();
    // A taken device must not be offered, so the list ends at three entries: Not selected and the
    // two free devices.
    AddAbacus().SetFault(Standin::AbacusFault::Taken);
    EnterAs(Demo::Beginner);

    OpenPicker();
    EXPECT_EQ(TextOf("AbacusPicker/Header"), "Abacus: Not selected");
    ASSERT_TRUE(RunUntil([] { return Options().size() == 3; }));
    // Leaves time for an unwanted fourth entry to turn up after the third.
    Run(1);
    EXPECT_THAT(Options(), UnorderedElementsAre("Not selected", mine.Mac(), other.Mac()));
    Click("AbacusPicker/Devices");
    Screenshot("picker-list");
    Click("DropdownList/" + mine.Mac());
    EXPECT_EQ(mine.OpenConnections(), 0) << "nothing connects while the switch is off";

    Click("AbacusPicker/Power");
    ASSERT_TRUE(RunUntil([&] { return IsReady(mine); }, 5));
    EXPECT_EQ(TextOf("AbacusPicker/Header"), "Abacus: (" + mine.Mac() + ')');
    EXPECT_TRUE(Shows(Said("AbacusConnected")));
    Run(0.5);
    Screenshot("picker-connected");
    // The pop-up for a connection closes by itself within this time.
    Run(4);
    EXPECT_FALSE(IsShown("DevicePopup"));

    Pick(other.Mac());
    // With the switch on, picking another device has to release the old one as well as connect the
    // new one.
    ASSERT_TRUE(RunUntil([&] { return IsReady(other) && mine.OpenConnections() == 0; }, 5));
    EXPECT_EQ(mine.CountOf(Command::Unassign), 1);

    Click("AbacusPicker/Power");
    // No wait stands between the click and this check, so switching off has to send the release at
    // once.
    EXPECT_EQ(other.CountOf(Command::Unassign), 1);
    Click("AbacusPicker/Remove");
    // Removing deletes the saved record along with the entry. The first device stays listed
    // although it is no longer connected.
    EXPECT_FALSE(EKelintasDB::GetEkelinta(other.Mac()));
    EXPECT_THAT(Options(), ElementsAre("Not selected", mine.Mac()));
    Click("AbacusPicker/Close");
    EXPECT_FALSE(IsShown("LessonMenu"));
    OpenPicker();
    EXPECT_THAT(Options(), ElementsAre("Not selected", mine.Mac())) << "a deleted device waits to be found again";
}

TEST_F(Picker, ASavedDeviceKeepsItsNumberWhenItIsFound)
{
    auto& abacus = AddAbacus();
    EnterAs(Demo::Beginner);
    // Saved with a number but without an address, so it still has to be found. The 7 must survive
    // when the find is merged with the record.
    EKelintasDB::SaveNewEA(abacus.Mac(), "7", {});
    const auto icons = [] { return Find("AbacusPicker").GetComponentInChildren<SchoolAbacusPanel>()->OptionIcons(); };

    OpenPicker();
    EXPECT_THAT(icons(), ElementsAre("", "")) << "nothing is found yet";
    EXPECT_EQ(TextOf("AbacusPicker/Header"), "Abacus: 7 (" + abacus.Mac() + ')')
        << "a single device is chosen by itself";
    // value(1) gives an empty string while the list is too short, so the wait can start before the
    // icons are there.
    ASSERT_TRUE(RunUntil([&] { return icons().value(1) == "wifi"; }, 5));
    EXPECT_THAT(Options(), ElementsAre("Not selected", "7: " + abacus.Mac()));
    EXPECT_EQ(EKConfig::LastMAC(), abacus.Mac());
}

TEST_F(Picker, AfterARestartTheSavedAddressIsTriedFirstAndSigningOutUnassigns)
{
    // Puts the device far back in the scan, which may take up to 120 in the first run. The limit
    // of 3 after the restart then tells the saved address from a full scan.
    constexpr int LateInTheScan = 60;
    InEarlierRun([&] {
        auto& abacus = AddAbacus(LateInTheScan);
        EnterAs(Demo::Beginner);
        OpenPicker();
        Click("AbacusPicker/Power");
        ASSERT_TRUE(RunUntil([&] { return IsReady(abacus); }, 120)) << "a single device is chosen by itself";
    });

    // Added at the same place as before, so that it answers at the address saved in the earlier
    // run.
    auto& abacus = AddAbacus(LateInTheScan);
    // Launch comes before signing in: the link has to stand without a pupil, and EnterAs must not
    // open a second connection.
    Launch();
    ASSERT_TRUE(RunUntil([&] { return IsReady(abacus); }, 3));
    EnterAs(Demo::Beginner);
    EXPECT_EQ(abacus.ConnectionCount(), 1) << "the link takes over the probe's socket";

    SignOut();
    EXPECT_EQ(abacus.CountOf(Command::Unassign), 1);
    EXPECT_EQ(abacus.OpenConnections(), 0);
    EXPECT_FALSE(LocalScanManager::ScanActive());
}

TEST_F(Picker, OldFirmwareGetsItsPopupWhichOpensThePicker)
{
    auto& abacus = AddAbacus();
    abacus.SetFault(Standin::AbacusFault::OldFirmware);
    EnterAs(Demo::Beginner);
    OpenPicker();
    Click("AbacusPicker/Power");
    // Closed here so that the click on the pop-up can be seen to open the picker again.
    Click("AbacusPicker/Close");

    ASSERT_TRUE(WaitForText(Said("AbacusNeedUpdate")));
    // This pop-up stays, where the one for a connection would have gone. The device has been let
    // go by then and the switch turned off.
    Run(5);
    EXPECT_TRUE(Shows(abacus.Mac() + "()\nCurrent version: 3.100")) << "a device without a number";
    EXPECT_FALSE(EKConfig::EKelintaOn());
    EXPECT_EQ(abacus.OpenConnections(), 0);
    Screenshot("old-firmware");
    Click("DevicePopup");
    EXPECT_TRUE(WaitFor("AbacusPicker"));
}

TEST_F(Picker, InTheSchoolEditionItIsAPageOfTheMenuInEveryLanguage)
{
    Launch(Editions::School(), {1024, 768});
    EnterAs(Demo::Beginner);
    OpenPicker();
    for (const SystemLanguage language : AppSettings::AppLangs) {
        // The picker stays open while the language changes. With no device added, its one entry is
        // the text for no selection, which has to be translated in place.
        Singleton<IPanelSwitcher>::I()->ChangeLanguage(static_cast<int>(language));
        Step();
        EXPECT_THAT(Options(), ElementsAre(Said("NotSelected")));
        Screenshot("picker-" + Session::LanguageName(language));
    }
    // In this edition closing the picker leads back to the lesson menu.
    Click("AbacusPicker/Close");
    EXPECT_TRUE(Shows(Said("LessonMenuTitle")));
    Screenshot("menu");
}

TEST_F(Picker, TheStatusButtonFollowsTheDeviceAndOpensThePicker)
{
    auto& abacus = AddAbacus();
    EnterAs(Demo::Beginner);
    const SceneObject button = Find("ProfileStrip/DeviceButton");
    // Lets time run before it looks, so the button can follow the device. The attention mark goes
    // with both states that lack a connection, none and lost.
    const auto expect = [&](const QString& picture, bool attention) {
        Run(1);
        EXPECT_EQ(button.GetComponentInChildren<Picture>()->File(), picture);
        EXPECT_EQ(IsShown("DeviceButton/Attention"), attention);
    };

    expect("device/none.svg", true);
    Screenshot("status-button");
    UseAbacus(abacus);
    expect("device/connected.svg", false);
    abacus.PowerOff();
    expect("device/lost.svg", true);

    OpenPicker();
    Click("AbacusPicker/Close");
    Run(1);
    EXPECT_FALSE(IsShown("LessonMenu") || IsShown("MenuButton")) << "an edition without lessons has no lesson menu";
    SignOut();
}

using Monitor = DeviceJourney;

// Monitor is an alias of DeviceJourney, which gives the test a suite name of its own without a new
// class.
TEST_F(Monitor, TheWorkbenchShowsEachLinkAndItsTraffic)
{
    auto& abacus = AddAbacus();
    Start(Editions::Workbench());
    Click("Vandelix");
    ASSERT_TRUE(WaitFor("GreetingsPanel"));
    // Finds the row again at each call and reads the icon at that moment. The handlers below use
    // it to record what the row showed when the link began to connect and when it stood: first
    // visible, then hidden.
    const auto powerOffShown = [&] {
        return Find("MonitorRow").GetComponent<EKMonitorItem>()->powerOffIcon.IsActive();
    };
    std::vector<bool> powerOff;
    const Lifetime owner;
    EKManager::I()->OnMacConnecting.Subscribe(owner, [&] { powerOff.push_back(powerOffShown()); });
    EKManager::I()->OnConnected.Subscribe(owner, [&] { powerOff.push_back(powerOffShown()); });
    UseAbacus(abacus);
    Run(12);
    // front and back need a vector that is not empty, hence an assertion that ends the test.
    ASSERT_GE(powerOff.size(), 2);
    EXPECT_TRUE(powerOff.front()) << "while the link connects";
    EXPECT_FALSE(powerOff.back());
    EXPECT_FALSE(powerOffShown());

    Click("MonitorSummary");
    EXPECT_TRUE(Shows("1/1"));
    EXPECT_TRUE(Shows("v3.114\n" + abacus.Mac() + "\n127.77.0.3"));
    EXPECT_THAT(ShownTexts("MonitorRow"), testing::IsSupersetOf<QString>({"0x00", "0x10"}));
    Screenshot("monitor");
    Click("MonitorRow");
    EXPECT_TRUE(WaitForText("SERVER_COMMAND_STATUS_REQUEST"));
    Screenshot("monitor-log");
    const auto lists = Find("MonitorLog").GetComponentsInChildren<QQuickItem>();
    // Picks the scrolling part of the log by its Qt class, as its flicking property tells whether
    // new lines are moving it.
    QQuickItem* list = *std::ranges::find_if(lists, [](QQuickItem* item) { return item->inherits("QQuickFlickable"); });
    EXPECT_TRUE(RunUntil([&] { return list->property("flicking").toBool(); }, 5)) << "new lines push the list on";

    // The link's lamp in the strip opens the panel with the link's lines, and only closes it when it is open: the
    // panel opened again from the summary shows the rows.
    const auto lamps = Find("DeviceMonitor").GetComponentsInChildren<EKIndicator>();
    // The link's lamp is told from the others in the strip by having a sendIcon.
    EKIndicator* lamp = *std::ranges::find_if(lamps, [](const EKIndicator* each) { return each->sendIcon; });
    lamp->OnClick();
    Step();
    EXPECT_FALSE(IsShown("MonitorPanel") || IsShown("MonitorLog"));
    Click("MonitorSummary");
    EXPECT_TRUE(IsShown("MonitorPanel"));
    EXPECT_FALSE(IsShown("MonitorLog"));
    Click("MonitorSummary");
    lamp->OnClick();
    Step();
    EXPECT_TRUE(IsShown("MonitorPanel") && IsShown("MonitorLog"));

    // Log files are named alike, with the hour of a twelve-hour clock.
    Time::SetCalendar(QDateTime({2026, 1, 2}, {15, 4, 5}));
    auto& monitor = *EKelintaWiFi::EKelintaMonitor::EKMonitor::I();
    const QTemporaryDir folder;
    monitor.SaveLog(folder.path(), *Find("MonitorRow").GetComponent<EKMonitorItem>());
    // Hour 15 is written as 3. Hour, minute and second have no leading zero, while day and month
    // keep theirs.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre(abacus.Mac() + "_02012026_3_4_5.log"));
    std::vector<std::pair<QString, Platform::ShareSheet>> shared;
    Platform::Override().shareFile = [&](const QString& path, const Platform::ShareSheet& sheet) {
        shared.emplace_back(path, sheet);
    };
    monitor.ShareLogs();
    // Taken out again before shared goes out of scope, since the lambda holds a reference to it.
    Platform::Override().shareFile = {};
    ASSERT_EQ(shared.size(), 1);
    EXPECT_TRUE(shared[0].first.endsWith("_02012026_3_4_5.log")) << shared[0].first.toStdString();
    EXPECT_EQ(shared[0].second.title, "Send Logs...");
    EXPECT_EQ(shared[0].second.text, "Log file.");
    EXPECT_EQ(shared[0].second.mimeType, "text/plain");

    // A link that is gone takes its row with it and drops out of both numbers of the summary.
    abacus.PowerOff();
    Run(1);
    EXPECT_TRUE(Shows("0/0"));
    EXPECT_FALSE(Find("MonitorRow"));
}
