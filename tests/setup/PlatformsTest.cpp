/*
 * Runs the WiFi, permission, Bluetooth and native callback code on scripted platforms instead of
 * real devices. The fixture holds the simulated networks, with the machine already on Home, and
 * collects the answers of the callbacks. A test creates a scripted phone or Mac over those
 * networks, calls the manager and steps frames until the answer is due. Time is counted in frames
 * alone, which is why the waits can sit closely on either side of a deadline.
 */
#include "engine/core/PendingWork.h"
#include "setup/bluetooth/BluetoothManager.h"
#include "setup/native/AndroidUtils.h"
#include "setup/native/Example.h"
#include "setup/wifi/AndroidHelper.h"
#include "setup/wifi/PlatformsManager.h"
#include "tests/setup/plugins/ScriptedAndroid.h"
#include "tests/setup/plugins/ScriptedApple.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

using Kind = Platform::Kind;
using testing::ElementsAre;

class Platforms : public testing::Test
{
protected:
    Platforms()
    {
        air.Add({"Home", "[WPA2-PSK]"}, "secret");
        air.joined = "Home";
    }

    /// Work on other threads takes no game time.
    static void Run(double seconds)
    {
        // After every frame the loop waits for background work and delivers its events, so a slow
        // thread cannot push an answer into a later frame. The work has to finish by itself, or
        // the inner loop does not end.
        for (auto frames = std::lround(seconds / Frames::Length); frames > 0; --frames) {
            Frames::Step();
            while (PendingWork::Count() > 0)
                QCoreApplication::processEvents();
        }
    }

    Callback<bool> Answer()
    {
        // The callback is tied to `lifetime` and may be called more than once; each call adds an
        // entry.
        return {lifetime, [this](bool answer) { answers.push_back(answer); }};
    }

    WiFiScanCallback Found()
    {
        return {lifetime, [this](const std::optional<WiFiNetworks>& list) { found.push_back(list); }};
    }

    Airwaves air;
    PlatformsManager manager;
    Lifetime lifetime;
    std::vector<bool> answers;
    std::vector<std::optional<WiFiNetworks>> found;
};

TEST(WiFiScanResult, TellsSecurityBandAndName)
{
    // The strongest kind in the brackets wins, and a bare "wpa2" counts as no security. The extra
    // parentheses below keep the macro from splitting at the comma inside the braces.
    for (const auto& [capabilities, type] : std::map<QString, QString>{
             {"[WPA2][WPA3]", "wpa3"}, {"[WPA-PSK]", "wpa"}, {"[WEP]", "wep"}, {"wpa2", "none"}, {"", "none"}})
        EXPECT_EQ((WiFiScanResult{"Home", capabilities}.GetWifiType()), type);

    // On Android the frequency, the flag or the name is enough: "Home_5G" counts in spite of 2412
    // and a false flag. The Mac rows go by the name and ignore 5200, and on Linux even the name
    // does not count.
    const std::vector<std::tuple<Kind, WiFiScanResult, bool>> bands{
        {Kind::Android, {.SSID = "Home", .frequency = 4900}, false},
        {Kind::Android, {.SSID = "Home", .frequency = 5899}, true},
        {Kind::Android, {.SSID = "Home", .isNetwork5gHz = true}, true},
        {Kind::Android, {.SSID = "\"Home_5G\"", .frequency = 2412, .isNetwork5gHz = false}, true},
        {Kind::MacOS, {.SSID = "Home", .frequency = 5200}, false},
        {Kind::MacOS, {.SSID = "Home5g"}, true},
        {Kind::Linux, {.SSID = "Home5g"}, false},
    };
    for (const auto& [kind, network, is5G] : bands) {
        Platform::Override().kind = kind;
        EXPECT_EQ(network.Is5G(), is5G) << network.SSID.toStdString() << ' ' << network.frequency;
    }

    const WiFiScanResult quoted{"\"ekelinta\""};
    // The loop above has left the platform at Linux, where the quotes do no harm. The same name is
    // refused once the platform is Android.
    EXPECT_TRUE(quoted.IsValidName());
    Platform::Override().kind = Kind::Android;
    EXPECT_FALSE(quoted.IsValidName());
    EXPECT_TRUE(WiFiScanResult::CheckSsid("Ekelinta"));
}

TEST_F(Platforms, WhereNetworksCannotBeJoinedEveryCallIsStillAnswered)
{
    for (const Kind kind : {Kind::Linux, Kind::IOS, Kind::Windows}) {
        Platform::Override().kind = kind;
        PlatformsManager platform;
        platform.Init();
        EXPECT_FALSE(platform.IsWifiSetupSupport());
        EXPECT_TRUE(platform.CheckNoMobile(true));
        EXPECT_TRUE(platform.GetSSID().isEmpty());
        platform.ScanWifi(Found(), true);
        platform.ConnectToSavedWiFi("Home", Answer());
        platform.StopScan();
        platform.StopWiFiConnect();
    }
    // No frame has run, so each answer came from within the call itself. Exactly three also shows
    // that the stop calls did not answer again.
    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_THAT(found, ElementsAre(std::nullopt, std::nullopt, std::nullopt));
}

TEST_F(Platforms, AndroidAsksForItsPermissionAndScansUntilADeviceShows)
{
    ScriptedAndroid phone(air);
    phone.sdk = "28";
    manager.Init();
    manager.ScanWifi(Found(), true);
    EXPECT_TRUE(phone.granted.contains("android.permission.ACCESS_COARSE_LOCATION"));
    Run(5.8);
    // The first scan falls between 5.8 and 6.8. It sees only Home, which is no device, so nothing
    // is reported.
    EXPECT_EQ(air.scans, 0);
    Run(1);
    EXPECT_EQ(air.scans, 1);

    // The next scan comes about ten seconds after the first and reports the device alone, without
    // Home.
    air.Add({"e-kelinta_1"});
    Run(9);
    EXPECT_TRUE(found.empty());
    Run(1);
    EXPECT_THAT(found, ElementsAre(WiFiNetworks{{"e-kelinta_1"}}));

    manager.ScanWifi(Found(), false);
    manager.StopScan();
    Run(20);
    // The request that was stopped at once has added no scan to the earlier two.
    EXPECT_EQ(air.scans, 2);
}

TEST_F(Platforms, AndroidReportsARefusalAndThenALateGrant)
{
    ScriptedAndroid phone(air);
    phone.userGrants = false;
    manager.Init();
    manager.RequestLocationPermissions(Answer());
    Run(10);
    // The refusal is not final: the same callback is called a second time when the permission
    // turns up later, so a receiver has to cope with both answers.
    EXPECT_THAT(answers, ElementsAre(false));
    phone.granted << ScriptedAndroid::FineLocation;
    Run(1.3);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Platforms, AndroidStopsAScanThatWaitsForItsPermission)
{
    ScriptedAndroid phone(air);
    phone.userGrants = false;
    manager.Init();
    manager.ScanWifi(Found(), false);
    Run(2);
    // Stopping must also cancel the wait for the permission, or the grant below would start the
    // scan after all. A stopped scan gives no answer, not even an empty one.
    manager.StopScan();
    phone.granted << ScriptedAndroid::FineLocation;
    Run(20);
    EXPECT_EQ(air.scans, 0);
    EXPECT_TRUE(found.empty());

    // The next scan, with the permission now granted, runs and answers.
    manager.ScanWifi(Found(), false);
    Run(20);
    EXPECT_EQ(air.scans, 1);
    EXPECT_EQ(found.size(), 1);
}

TEST_F(Platforms, AndroidJoinsAndRemembersTheLastNameThatItWasTold)
{
    ScriptedAndroid phone(air);
    phone.granted << ScriptedAndroid::FineLocation;
    manager.Init();
    manager.ConnectToWiFi("Home", "secret", "wpa2", true, Answer());
    // The empty password differs from "secret", so this join fails. The type passed on is "open"
    // although the caller said wpa2.
    manager.ConnectToWiFi("Home", "", "wpa2", true, Answer());
    Frames::Step();
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(phone.arguments["WifiHelper.connectToAP"].last(), "open");

    QStringList names;
    // In the first round the phone gives the name in quotes, which are removed. In the second it
    // gives only a placeholder, and the remembered name takes its place.
    for (const bool hidesName : {false, true}) {
        phone.hidesName = hidesName;
        manager.GetSSID({lifetime, [&](const std::optional<WiFiScanResult>& one) { names << one.value().GetSsid(); }});
        Frames::Step();
    }
    EXPECT_THAT(names, ElementsAre("Home", "Home"));

    air.joined.clear();
    // With no network at all, false is content that mobile data is off, while true also demands a
    // WiFi connection.
    EXPECT_TRUE(manager.CheckNoMobile(false));
    EXPECT_FALSE(manager.CheckNoMobile(true));
    phone.isOnMobileData = true;
    EXPECT_FALSE(manager.CheckNoMobile(false));
}

TEST_F(Platforms, AFailedJavaCallAnswersNothingInsteadOfThrowing)
{
    // There is no host yet, so the fallback is returned. With a host whose method throws, the
    // result is an empty text instead.
    EXPECT_EQ(AndroidUtils::Call("Missing", "method", "fallback"), "fallback");
    ScriptedAndroid phone(air);
    EXPECT_EQ(AndroidUtils::Call("Missing", "method", "fallback"), "");
    AndroidUtils::Call<QString>("Missing", "method", {}, {{lifetime, [&](bool isError, auto&) { Answer()(isError); }}});
    EXPECT_THAT(answers, ElementsAre(true));
    // Two calls have gone through the plug-in, but it was given its context only once.
    EXPECT_EQ(phone.calls.count("HostPlugin.initializeContext"), 1);
}

TEST_F(Platforms, AndroidsBluetoothAdapterIsSwitchedThroughThePlugIn)
{
    using EKelintaWiFi::Bluetooth::BluetoothManager;
    ScriptedAndroid phone(air);
    BluetoothManager::Start(lifetime, nullptr);
    BluetoothManager::Start(lifetime, nullptr);
    EXPECT_EQ(phone.calls.count("HostBluetoothAdapter.getDefaultAdapter"), 1);
    EXPECT_FALSE(BluetoothManager::I->IsBluetoothEnabled());
    // The order matters, because the scripted adapter discovers only while it is on. It answers
    // true to a start even when off, so the next line is the real check.
    EXPECT_TRUE(BluetoothManager::I->EnableBluetooth() && BluetoothManager::I->StartDiscovery());
    EXPECT_TRUE(BluetoothManager::I->IsDiscovering());
}

TEST_F(Platforms, ABusyMacRefusesAJoinButLetsAPasswordCheckWait)
{
    ScriptedMac mac(air);
    manager.Init();
    manager.ConnectToWiFi("Home", "secret", "", false, Answer());
    Run(3);
    // The Mac is still busy although the first join has been answered. This one is refused at
    // once, before any frame runs.
    manager.ConnectToWiFi("Home", "secret", "", false, Answer());
    EXPECT_THAT(answers, ElementsAre(true, false));
    manager.ConnectToWiFi("Home", "secret", "", true, Answer());
    Run(1.5);
    // Only the first join has reached the network so far; the waiting check follows within the
    // next second.
    EXPECT_EQ(air.joins.size(), 1);
    Run(1);
    EXPECT_THAT(answers, ElementsAre(true, false, true));
}

TEST_F(Platforms, AMacListsEachNameOnceAndGivesAFruitlessScanUp)
{
    ScriptedMac mac(air);
    // A second access point with the same name, which must not give a second entry.
    air.Add({.SSID = "Home", .mac = "another access point"});
    manager.Init();
    manager.ScanWifi(Found(), false);
    Run(4.5);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0]->size(), 1);

    manager.ScanWifi(Found(), true);
    Run(95);
    EXPECT_EQ(found.size(), 1);
    Run(2);
    // After more than 95 seconds without a device the answer is an empty list, not a missing one.
    EXPECT_EQ(found.at(1), WiFiNetworks());
}

TEST_F(Platforms, ANativeHandleServesOneCallAndBadDataNone)
{
    std::vector<int> got;
    const Callback<const Example::ResultData&> note(lifetime, [&](auto& data) { got.push_back(data.ValueInt); });
    const NativeHandle handle = NativeCallback::ActionToHandle(note);
    // Uses a handle of its own, so the bad data cannot spend the one tested below. Unreadable text
    // must neither throw nor reach the callback.
    NativeCallback::NativeCallbackInvoke(NativeCallback::ActionToHandle(note), "no JSON");
    NativeCallback::NativeCallbackInvoke(handle, R"({"ValueInt":1})");
    NativeCallback::NativeCallbackInvoke(handle, R"({"ValueInt":2})");
    EXPECT_THAT(got, ElementsAre(1));
}
