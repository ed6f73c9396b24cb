#include "app/roles/IPanelSwitcher.h"
#include "device/registry/EKConfig.h"
#include "device/registry/EKelintasDB.h"
#include "engine/camera/CameraFeed.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/widgets/Picture.h"
#include "foundation/log/LogHelper.h"
#include "setup/qr/QrCodeGenerate.h"
#include "tests/journeys/setup/SetupJourney.h"
#include "tests/setup/TiltedPhoto.h"

using Standin::AbacusFault;

/// The routes of a platform that cannot join networks by itself.
class Routes : public SetupJourney
{};

TEST_F(Routes, ByHandFromTheDeviceButtonToTheConnectedPopUp)
{
    auto& abacus = AddAbacus();
    EnterAs(Demo::Beginner);
    StartSetup(abacus);
    OpenFromDeviceButton();
    EXPECT_FALSE(IsShown("SetupManualButton"));
    Screenshot("start");

    Click("StartPage/Blue");
    EXPECT_TRUE(IsShown("SetupJoinOnComputer") && !IsShown("SetupJoinOnPhone"));
    Screenshot("manual");
    Next();
    EXPECT_FALSE(IsShown("ScanCode")) << "There is no camera";
    // The limit counts bytes, not letters: a WiFi name may have 32 bytes, and 17 Cyrillic letters
    // take 34 in UTF-8. The home network's name has 12 characters but 22 bytes, so it fits.
    Fill("PasswordPage/Name", QString(17, u'я'));
    EXPECT_TRUE(IsShown("SetupErrorLength"));
    EXPECT_FALSE(IsShown("SetupWizard/Next"));
    Screenshot("too-long");
    Fill("PasswordPage/Name", HomeName);
    Click("EditName");
    EXPECT_FALSE(IsShown("PasswordPage/Name"));
    EXPECT_EQ(TextOf("NetworkName"), HomeName) << "The typed name stays when its field closes";
    SubmitPassword();

    ASSERT_TRUE(WaitFor("SetupRejoinHint"));
    Run(0.6);
    Screenshot("waiting");
    ASSERT_TRUE(WaitUntilClosed());
    EXPECT_TRUE(Shows(Said("AbacusConnected")));
    EXPECT_EQ(abacus.NetworkName(), HomeName);
    EXPECT_EQ(abacus.NetworkPassword(), HomePassword);
    EXPECT_EQ(EKConfig::LastMAC(), abacus.Mac());
    EXPECT_TRUE(RunUntil([&] { return IsReady(abacus); }));

    const QString log = LogHelper::Logs();
    // Makes sure that the sending was logged at all; otherwise the search for the password below
    // would pass on an empty log.
    EXPECT_TRUE(log.contains("RecordWiFiData"));
    // The password could also leak as a dump of the bytes sent, so its hex forms are searched too:
    // "ge" would be 67-65, 67 65 or 6765. Ignoring case covers upper and lower case hex digits.
    for (const QByteArray& secret : {HomePassword.toUtf8(), HomePassword.toUtf8().toHex('-'),
                                     HomePassword.toUtf8().toHex(' '), HomePassword.toUtf8().toHex()})
        EXPECT_FALSE(log.contains(secret, Qt::CaseInsensitive));
}

TEST_F(Routes, TheJoiningPagePicturesTheDeviceThatItsFirstStepNames)
{
    EnterAs(Demo::Beginner);
    // Neither joins networks by itself, so the blue light leads to the page.
    const struct
    {
        Platform::Kind platform;
        const char* step;
        const char* picture;
    } devices[] = {
        {Platform::Kind::Linux, "SetupJoinOnComputer", "setup/join-computer.svg"},
        {Platform::Kind::IOS, "SetupJoinOnPhone", "setup/join.svg"},
    };
    for (const auto& device : devices) {
        SCOPED_TRACE(device.step);
        Platform::Override().kind = device.platform;
        Open();
        Click("StartPage/Blue");
        ASSERT_TRUE(IsShown("ManualPage"));
        EXPECT_TRUE(IsShown(device.step));
        EXPECT_EQ(Find<Picture>("ManualPage")->File(), device.picture);
        Click("SetupWizard/Close");
        ASSERT_TRUE(WaitUntilClosed());
    }
}

TEST_F(Routes, TheGreenOneTakesTheChosenDeviceEachTime)
{
    // Far enough down the range for the picker not to find them first.
    auto& first = AddAbacus(40);
    auto& second = AddAbacus(41);
    EnterAs(Demo::Beginner);
    int hidden = 0;
    WiFiSetup::hideSetupCallback.Subscribe(&first, [&] { ++hidden; });

    QString chosen;
    // The device added second is taken first, so the order of adding cannot give the right result
    // by chance.
    for (const Standin::Abacus* abacus : {&second, &first}) {
        OpenFromDeviceButton();
        Click("StartPage/Green");
        ASSERT_TRUE(WaitForText("Found: 2"));
        Screenshot("searching");
        // The first round lets the search run to its end and the second one stops it; both have to
        // lead to the list of devices.
        if (abacus == &first)
            Click("SetupLoading/Stop");
        ASSERT_TRUE(WaitForPage("DevicePage", 100));
        // The closed picker behind the wizard hears of the devices found, and leaves the choice to the student.
        EXPECT_EQ(EKConfig::LastMAC(), chosen);
        EXPECT_FALSE(abacus->IsAssigned()) << "a device is taken before it is chosen";
        ClickText(abacus->Address().toString());
        Screenshot("devices");
        Next();
        ASSERT_TRUE(WaitUntilClosed());
        EXPECT_TRUE(Shows(Said("AbacusConnected")));
        EXPECT_EQ(EKConfig::LastMAC(), abacus->Mac());
        EXPECT_TRUE(RunUntil([&] { return IsReady(*abacus); }));
        chosen = abacus->Mac();
        Run(5);
    }
    EXPECT_EQ(hidden, 2);
}

TEST_F(Routes, ASilentDeviceIsTriedSixTimesAndNotSaved)
{
    auto& abacus = AddAbacus();
    EnterAs(Demo::Beginner);
    StartSetup(abacus);
    abacus.SetFault(AbacusFault::Silent);
    Open();
    TypeNetworkByHand();

    // The two waits bracket the limit: 28 s after the form is sent the wizard is still trying, and
    // by 31 s it has given up after six connections.
    Run(28);
    EXPECT_THAT(TextOf("SetupLoading/Progress").toStdString(), testing::EndsWith(" (4)"));
    EXPECT_FALSE(Shows(Said("AbacusNotSetup")));
    Run(3);
    EXPECT_TRUE(Shows(Said("AbacusNotSetup")));
    Screenshot("failure");
    EXPECT_EQ(abacus.ConnectionCount(), 6);
    EXPECT_TRUE(EKelintasDB::GetEkelintas().empty());
    EXPECT_EQ(EKConfig::LastMAC(), "");

    Click("DevicePopup");
    EXPECT_TRUE(WaitFor("StartPage"));
}

TEST_F(Routes, AWrongReadBackIsNotConfirmedAndStoppingEndsTheResends)
{
    auto& abacus = AddAbacus();
    EnterAs(Demo::Beginner);
    StopAWrongReadBack(abacus);
    EXPECT_TRUE(TextOf("ReportPage/Report").contains(": 0"));
    Run(20);
    // The count stays at one and that connection is closed, so nothing was sent again after the
    // stop. The device never heard a confirmation and therefore remains in setup.
    EXPECT_EQ(abacus.ConnectionCount(), 1);
    EXPECT_EQ(abacus.OpenConnections(), 0);
    EXPECT_TRUE(abacus.IsInSetup());

    Click("ReportPage/NoButtonText");
    EXPECT_TRUE(IsShown("FaultPage"));
    Next();
    EXPECT_TRUE(IsShown("ManualPage"));
}

TEST_F(Routes, ADeviceThatHasTheNetworkIsStillConfirmedWhenTheWizardCloses)
{
    auto& abacus = AddAbacus();
    EnterAs(Demo::Beginner);
    StartSetup(abacus);
    // What the close button does, just as the device that has stored the network is asked to read its name back.
    bool closed = false;
    // Closes the wizard from inside the device's own signal, once the device holds the home
    // network. The flag limits this to one time, as later messages arrive with the name still set.
    QObject::connect(&abacus, &Standin::Abacus::Heard, &abacus, [&] {
        if (!closed && abacus.NetworkName() == HomeName) {
            closed = true;
            WiFiSetup::HideSetup();
        }
    });
    Open();
    TypeNetworkByHand();
    ASSERT_TRUE(RunUntil([&] { return closed; }));
    EXPECT_FALSE(IsShown("SetupWizard"));

    EXPECT_TRUE(RunUntil([&] { return !abacus.IsInSetup(); })) << "it has heard that it succeeded";
    EXPECT_EQ(EKConfig::LastMAC(), abacus.Mac());
    EXPECT_TRUE(EKelintasDB::GetEkelinta(abacus.Mac()));
    EXPECT_TRUE(RunUntil([&] { return IsReady(abacus); }));
    EXPECT_FALSE(IsShown("SetupWizard"));
}

TEST_F(Routes, ARoutersCodeFillsTheFormAndStaysOutOfTheLog)
{
    using EKelintaWiFi::CameraQrCode::QrCodeGenerate;
    // This is the usual text of a WiFi code. Name and password go in unescaped, which works
    // because neither has a semicolon, comma, colon or backslash.
    const QString text = QString("WIFI:T:WPA;S:%1;P:%2;;").arg(HomeName, HomePassword);
    const QImage photo = TiltedPhoto(QrCodeGenerate::GenerateQrCode(text, 256, 256));
    CameraFeed::Override() = {{"Desk camera"}, [photo] { return photo; }};
    EnterAs(Demo::Beginner);
    Open();
    Click("StartPage/Blue");
    Next();

    // The scanner is closed by hand and opened again, and the second time it closes by itself
    // after reading. The single log line checked below shows that the first opening read nothing.
    Click("ScanCode");
    Step(3);
    Screenshot("scanner");
    Click("QrScanner/Close");
    Click("ScanCode");
    ASSERT_TRUE(RunUntil([] { return !IsShown("QrScanner"); }, 2));
    EXPECT_EQ(TextOf("PasswordPage/Name"), HomeName);
    EXPECT_EQ(TextOf("PasswordPage/Password"), HomePassword);
    EXPECT_EQ(LogHelper::Logs().count("A QR code was read"), 1);
    EXPECT_FALSE(LogHelper::Logs().contains(HomePassword));
}

TEST_F(Routes, EveryPageFitsInEveryLanguage)
{
    // The camera has a name but no source of pictures. Being listed is enough here, since the
    // scanner is not opened.
    CameraFeed::Override() = {{"Desk camera"}};
    EnterAs(Demo::Beginner);
    for (const SystemLanguage language :
         {SystemLanguage::German, SystemLanguage::Ukrainian, SystemLanguage::Russian, SystemLanguage::Polish,
          SystemLanguage::Romanian, SystemLanguage::Italian, SystemLanguage::Estonian, SystemLanguage::Czech}) {
        Singleton<IPanelSwitcher>::I()->ChangeLanguage(int(language));
        Resize(language == SystemLanguage::German ? QSize(1024, 768) : QSize(1600, 720));
        const QString suffix = '-' + QString::number(int(language));
        Open();
        Screenshot("start" + suffix);
        Click("StartPage/Green");
        Click("SetupLoading/Stop");
        EXPECT_TRUE(IsShown("SetupNoAbacus") && !IsShown("SetupWizard/Next"));
        Screenshot("none-found" + suffix);
        Click("SetupWizard/Previous");
        Click("StartPage/Red");
        // The picture is taken before the click on Next, so the loop ends on the password page.
        for (const char* page : {"fault", "manual"}) {
            Screenshot(page + suffix);
            Next();
        }
        Screenshot("password" + suffix);
        Click("SetupWizard/Close");
        EXPECT_FALSE(WiFiSetup::IsSetupInProgress);
    }
}
