/*
 * Drives the setup wizard and the developer screens against scripted phones and computers that can
 * join networks by themselves. The fixture puts the home network on the air first; a test then
 * makes its scripted platform, if it needs one, starts the application and clicks through the
 * pages by object name. What the platform did is read back from the shared air object, which holds
 * the networks, the joined one and the list of joins in order.
 */
#include "device/discovery/LocalScanManager.h"
#include "device/registry/EKelintasDB.h"
#include "engine/camera/CameraFeed.h"
#include "engine/core/Time.h"
#include "engine/platform/ScreenRotation.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Picture.h"
#include "foundation/log/LogHelper.h"
#include "tests/journeys/setup/SetupJourney.h"
#include "tests/setup/TiltedPhoto.h"
#include "tests/setup/plugins/ScriptedAndroid.h"
#include "tests/setup/plugins/ScriptedApple.h"

#include <QRegularExpression>

using testing::ElementsAre;

/// The wizard and the developer screens on the platforms that have a plug-in.
class PlugIns : public SetupJourney
{
protected:
    // This runs before a test adds devices, so the home network is the first entry on the air and
    // the device networks follow it.
    PlugIns() { JoinHomeNetwork(); }

    void OpenPlatformTab(const QString& tab)
    {
        Start(Editions::Workbench());
        Click("PlatformBenchButton");
        Click(tab);
        Step(2);
    }
};

TEST_F(PlugIns, ATeacherSetsUpThreeDevicesOnAndroid)
{
    ScriptedAndroid phone(air);
    // A device network is numbered by how many devices exist, so the loop gives e-kelinta_1 to
    // e-kelinta_3.
    for (int i = 0; i < 3; ++i)
        AddNewAbacus();
    Start(Editions::Teacher());
    Run(2);
    SearchFromThePlatform();
    Click("NotAll");
    Screenshot("search-again");
    Click("ScanAgain");
    ASSERT_TRUE(WaitForPage("DevicePage"));
    EXPECT_EQ(TextOf("DevicePage/Count"), "3");
    Screenshot("class");
    Click("TakeAll");

    SubmitPassword("wrong");
    ASSERT_TRUE(WaitFor("SetupErrorPassword"));
    EXPECT_EQ(TextOf("NetworkName"), HomeName);
    // Taking the joins out empties the list, so the check after the second password sees that
    // attempt alone. The wrong password costs two joins of the home network, and no device network
    // is joined.
    EXPECT_THAT(std::exchange(air.joins, {}), ElementsAre(HomeName, HomeName));
    Screenshot("wrong-password");

    SubmitPassword();
    for (const char* progress : {"1/3", "2/3", "3/3"})
        ASSERT_TRUE(WaitForText(progress));
    Screenshot("progress");
    ASSERT_TRUE(WaitFor("ReportPage", 60));
    EXPECT_TRUE(TextOf("ReportPage/Report").contains(": 3"));
    // The right password is tried on the home network once, then the phone visits the three
    // devices and returns to the home network: five joins.
    EXPECT_THAT(air.joins, ElementsAre(HomeName, "e-kelinta_1", "e-kelinta_2", "e-kelinta_3", HomeName));
    for (const auto& abacus : abacuses) {
        EXPECT_EQ(abacus->NetworkPassword(), HomePassword);
        EXPECT_TRUE(EKelintasDB::GetEkelinta(abacus->Mac()));
    }
    EXPECT_FALSE(LogHelper::Logs().contains(HomePassword));
    Run(5);
    Screenshot("report");

    Click("ReportPage/YesButtonText");
    Screenshot("done");
    Click("DonePage/OkText");
    EXPECT_FALSE(WiFiSetup::IsSetupInProgress);
}

TEST_F(PlugIns, OneDeviceIsSetUpOnAMacWithAnotherNetworkFromTheList)
{
    ScriptedMac mac(air);
    air.Add({"Attic 5G"});
    air.Add({"ekelinta"});
    air.Add({"<b>Next door</b>"});
    air.joined = "Attic 5G";
    auto& abacus = AddNewAbacus();
    EnterAs(Demo::Beginner);
    SearchFromThePlatform();
    Next();
    ASSERT_TRUE(WaitFor("SetupError5G"));
    EXPECT_FALSE(IsShown("SetupWizard/Next"));

    Click("EditName");
    ASSERT_TRUE(WaitForPage("NetworkPage"));
    // The tags must appear as they are in the name: a network name is shown as plain text and not
    // as markup.
    EXPECT_TRUE(Shows("(2.4GHz) <b>Next door</b>"));
    EXPECT_TRUE(Shows(Said("NameErrorText1")));
    Screenshot("networks");
    Next();
    EXPECT_EQ(TextOf("NetworkName"), HomeName) << "The first row is the chosen one";
    SubmitPassword();

    ASSERT_TRUE(WaitUntilClosed());
    EXPECT_TRUE(Shows(Said("AbacusConnected")));
    EXPECT_EQ(abacus.NetworkName(), HomeName);
    EXPECT_EQ(air.joined, HomeName);
}

TEST_F(PlugIns, StoppingTheSearchForAccessPointsListsNoDeviceOfTheHomeNetwork)
{
    ScriptedAndroid phone(air);
    AddAbacus();
    EnterAs(Demo::Beginner);
    Open();
    // The search of the home network finds the device, and remembers it.
    Click("StartPage/Green");
    ASSERT_TRUE(WaitForPage("DevicePage", 100));
    ASSERT_FALSE(LocalScanManager::GetAllResults().empty());
    const QString mac = LocalScanManager::GetAllResults().front()->MAC;
    EXPECT_TRUE(Shows(mac));
    Click("SetupWizard/Previous");
    ASSERT_TRUE(RunUntil([] { return IsShown("StartPage"); }, 10));

    // The red light first shows what to do about the fault.
    for (const auto& [light, page] : {std::pair("StartPage/Blue", ""), std::pair("StartPage/Red", "FaultPage")}) {
        SCOPED_TRACE(light);
        Click(light);
        // Both halves of the pair are C strings, so this tests the first character. For the blue
        // light it is the terminator, as no page comes in between.
        if (*page) {
            EXPECT_TRUE(IsShown(page));
            Next();
        }
        // No access point of a device is on the air, so the search goes on until it is stopped.
        ASSERT_TRUE(RunUntil([] { return IsShown("SetupLoading/Stop"); }, 10));
        Run(3);
        Click("SetupLoading/Stop");
        Step(2);
        EXPECT_TRUE(IsShown("DevicePage"));
        EXPECT_TRUE(Shows(Said("SetupNoAbacus")));
        // The earlier search left the device among the scan results, and the search for access
        // points must not list it from there.
        EXPECT_FALSE(Shows(mac));
        EXPECT_FALSE(IsShown("SetupWizard/Next"));
        Click("SetupWizard/Previous");
        ASSERT_TRUE(RunUntil([] { return IsShown("StartPage"); }, 10));
    }
}

TEST_F(PlugIns, ARefusedPermissionAndMobileDataHoldTheWizardUntilTheyChange)
{
    ScriptedAndroid phone(air);
    // The two obstacles are met one at a time: the permission before the search, mobile data after
    // it.
    phone.userGrants = false;
    phone.isOnMobileData = true;
    AddNewAbacus();
    EnterAs(Demo::Beginner);
    Open();
    Screenshot("start-phone");
    Click("StartPage/Blue");
    Run(12);
    EXPECT_TRUE(IsShown("SetupTurnLocationOn") && !IsShown("SetupTurnWiFiOn") && !IsShown("SetupWizard/Next"));
    EXPECT_EQ(air.scans, 0);
    Screenshot("permission");

    phone.userGrants = true;
    Click("SetupEnable");
    ASSERT_TRUE(WaitForPage("DevicePage"));
    Next();
    Click("MobileDataPage/SetupOpenSettings");
    EXPECT_TRUE(phone.calls.contains("PermissionHelper.openMobileSettings"));
    Screenshot("mobile-data");
    // Nothing is clicked after this: the wizard has to notice the change by itself and move on
    // within 6 s.
    phone.isOnMobileData = false;
    EXPECT_TRUE(WaitFor("PasswordPage", 6));
}

TEST_F(PlugIns, AJoinThatKeepsFailingRunsToItsLimitAfterTheWizardIsClosed)
{
    ScriptedAndroid phone(air);
    AddNewAbacus();
    AddNewAbacus();
    Start(Editions::Teacher());
    Run(2);
    SearchFromThePlatform();
    Click("TakeAll");
    // The two device networks were added last, so this removes both and leaves the home network.
    // It comes after the search has found them, so the devices are chosen but can no longer be
    // joined.
    air.networks.pop_back();
    air.networks.pop_back();
    SubmitPassword();
    ASSERT_TRUE(RunUntil([&] { return air.joins.count("e-kelinta_1") == 2; }));
    Step(5);
    Click("SetupWizard/Close");

    // Open, the wizard would let the user decide when to stop; closed, it gives the device up.
    Run(20);
    EXPECT_EQ(air.joins.count("e-kelinta_1"), 6);
    EXPECT_TRUE(Shows(Said("AbacusNotSetup")));
    // A second wait of the same length shows that six is the limit and not just the count reached
    // so far.
    Run(20);
    EXPECT_EQ(air.joins.count("e-kelinta_1"), 6);
    EXPECT_EQ(air.joins.count("e-kelinta_2"), 0) << "the next device waits for the wizard";
    EXPECT_FALSE(IsShown("SetupWizard"));
}

TEST_F(PlugIns, AnIphoneFindsABluetoothDevice)
{
    ScriptedIphone phone;
    ScreenRotation::deviceOverride = Qt::PortraitOrientation;
    Start(Editions::Workbench());
    Click("PlatformBenchButton");
    EXPECT_EQ(ScreenRotation::Current(), Qt::LandscapeOrientation);
    Click("Bluetooth");
    Step(2);
    // The screen is shown upright, and discovery on an iPhone needs no location permission.
    EXPECT_EQ(ScreenRotation::Current(), Qt::PortraitOrientation);
    // The override is static, so it would otherwise stay in force for the rest of the test.
    ScreenRotation::deviceOverride.reset();
    // A screen opened again hears the adapter itself, and not the closed one.
    Click("WorkbenchToggle");
    Step(2);
    EXPECT_FALSE(IsShown("BluetoothDevices"));
    Click("PlatformBenchButton");
    // Log lines are stamped with the time of day as the chosen language writes it.
    Time::SetCalendar(QDateTime({2026, 3, 16}, {21, 5, 7}));
    Click("Bluetooth");
    Step(2);
    // 21:05:07 is written as 9:05:07 PM. The last digit is left open for the moments between
    // setting the clock and the log line, and the multiline option lets ^ and $ match one line
    // inside a longer text.
    const QRegularExpression init(R"(^9:05:0\d PM: Init$)", QRegularExpression::MultilineOption);
    EXPECT_FALSE(ShownTexts().filter(init).isEmpty()) << ShownTexts().join(" | ").toStdString();
    Click("Start discovery");
    ASSERT_TRUE(WaitForText("DeviceFound: Desk speaker"));
    EXPECT_THAT(Find<Dropdown>("BluetoothDevices")->Options(), ElementsAre("Desk speaker"));
    EXPECT_TRUE(Shows("Powered on") && Shows("IsDiscovering: True"));
    Screenshot("bluetooth");
}

TEST_F(PlugIns, TheDeveloperScreensReachThePlugInAndTheCamera)
{
    ScriptedAndroid phone(air);
    // The camera photographs the code on the screen when a frame is asked for, so the developer
    // screen reads back what it has just generated.
    CameraFeed::Override() = {{"Desk camera"}, [] { return TiltedPhoto(Find<Picture>("Code")->Image()); }};
    OpenPlatformTab("Android");
    Click("Bind to mobile data");
    EXPECT_TRUE(WaitForText("Bound to mobile") && Shows("NetworkType: TYPE_WIFI"));
    Screenshot("android");

    Click("QR codes");
    Click("Generate QRCode");
    EXPECT_TRUE(WaitForText("https://example.org/", 2));
    Screenshot("codes");
}

TEST_F(PlugIns, WithoutASessionTheWizardIsAToolOfItsOwn)
{
    // No scripted platform is made here, so the wizard takes the route on which the network is
    // typed by hand.
    auto& abacus = AddAbacus();
    Start(Editions::Workbench());
    StartSetup(abacus);
    Click("SetupBenchButton");
    TypeNetworkByHand();
    ASSERT_TRUE(WaitUntilClosed());
    EXPECT_TRUE(abacus.IsAssigned());
}
