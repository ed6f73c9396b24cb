/*
 * Drives the device setup wizard into its pages, errors and reports on a computer, an Android
 * phone and a Mac, and hands each of them to ShootEveryLook. Each test first scripts the
 * surroundings, such as devices, networks and permissions, then launches at the first look's size
 * and steers the wizard to the page it wants. Several tests also change the language while the
 * wizard is busy, and check that the text on show follows.
 */
#include "tests/journeys/product/Looks.h"
#include "tests/journeys/setup/SetupJourney.h"
#include "tests/setup/plugins/ScriptedAndroid.h"
#include "tests/setup/plugins/ScriptedApple.h"

using Standin::AbacusFault;

namespace {

/// The wizard's pages past its start page, in every look. A clipped text fails its screenshot.
class SetupScreens : public SetupJourney
{
protected:
    // It adds no pause of its own, so a test whose page needs time to appear must run that time
    // before calling it.
    void Shoot(const QString& screen, const std::function<void()>& settle = {})
    {
        ShootEveryLook(*this, "setup-" + screen, settle);
    }
};

TEST_F(SetupScreens, OnAComputerEveryPageFitsEveryLook)
{
    // Both devices must turn up in the second search, which waits for the text "Found: 2".
    AddAbacus(40);
    AddAbacus(41);
    Launch(Editions::Student(), LookSizes.front());
    EnterAs(Demo::Beginner);
    OpenFromDeviceButton();

    // The devices lie far enough down the range for the first search to be stopped before it finds them.
    Click("StartPage/Green");
    Click("SetupLoading/Stop");
    ASSERT_TRUE(IsShown("SetupNoAbacus"));
    Shoot("none-found");
    Click("SetupWizard/Previous");

    // The same search again, this time left to run to its end, which is why the wait for the
    // device page is so long.
    Click("StartPage/Green");
    ASSERT_TRUE(WaitForText("Found: 2"));
    Shoot("searching");
    ASSERT_TRUE(WaitForPage("DevicePage", 100));
    Shoot("devices");
    Click("SetupWizard/Previous");

    Click("StartPage/Red");
    Shoot("fault");
    Next();
    Shoot("manual");
    Next();
    // The limit is on bytes, not letters: a Wi-Fi network name holds at most 32, and these 17
    // Cyrillic letters take 34 in UTF-8. Sixteen of them would take exactly 32.
    Fill("PasswordPage/Name", QString(17, u'я'));
    ASSERT_TRUE(IsShown("SetupErrorLength"));
    Shoot("name-too-long");
    Fill("PasswordPage/Name", HomeName);
    Fill("PasswordPage/Password", HomePassword);
    Shoot("password");
}

TEST_F(SetupScreens, TheCheckFitsEveryLook)
{
    auto& abacus = AddAbacus();
    Launch(Editions::Student(), LookSizes.front());
    EnterAs(Demo::Beginner);
    StartSetup(abacus);
    Open();
    TypeNetworkByHand();
    ASSERT_TRUE(WaitFor("SetupRejoinHint"));
    Run(0.6);
    // The language changes in the middle of the check, so the step on show has to be worded anew
    // and not only the steps after it.
    SwitchLanguage(*this, SystemLanguage::Ukrainian);
    EXPECT_EQ(TextOf("SetupLoading/Progress"), Said("WifiSetupStep1"));
    Shoot("check", [&] { Step(); });
    // After a successful check the wizard closes without a press, and the good news is shown
    // outside it.
    ASSERT_TRUE(WaitUntilClosed());
    EXPECT_TRUE(Shows(Said("AbacusConnected")));
}

TEST_F(SetupScreens, ASilentDeviceFitsEveryLook)
{
    auto& abacus = AddAbacus();
    Launch(Editions::Student(), LookSizes.front());
    EnterAs(Demo::Beginner);
    StartSetup(abacus);
    // The device falls silent before the wizard opens, so the network typed in below is sent
    // without an answer, and the wait ends in the failure message.
    abacus.SetFault(AbacusFault::Silent);
    Open();
    TypeNetworkByHand();
    ASSERT_TRUE(WaitFor("SetupLoading"));
    Run(1);
    Shoot("sending");
    ASSERT_TRUE(WaitForText(Said("AbacusNotSetup"), 40));
    // The pop-up stays until it is tapped, and follows a change of language meanwhile.
    SwitchLanguage(*this, SystemLanguage::Ukrainian);
    EXPECT_TRUE(Shows(Said("AbacusNotSetup")) && Shows(Said("AbacusNotSetupHint")));
    Shoot("failure");
}

TEST_F(SetupScreens, AFailedReadBackFitsEveryLook)
{
    auto& abacus = AddAbacus();
    Launch(Editions::Student(), LookSizes.front());
    EnterAs(Demo::Beginner);
    // This leads the wizard to the report by way of a device that reads back something wrong; the
    // assertion makes sure that it did stop there before the shot.
    StopAWrongReadBack(abacus);
    ASSERT_TRUE(IsShown("ReportPage"));
    Shoot("report-none");
}

TEST_F(SetupScreens, OnAPhoneEveryPageFitsEveryLook)
{
    JoinHomeNetwork();
    ScriptedAndroid phone(air);
    // Both obstacles are up from the start, because each has a page of its own to be shot. They
    // are then removed one at a time, as the wizard reaches them.
    phone.userGrants = false;
    phone.isOnMobileData = true;
    AddNewAbacus();
    Launch(Editions::Student(), LookSizes.front());
    EnterAs(Demo::Beginner);
    Open();
    Click("StartPage/Blue");
    Run(12);
    ASSERT_TRUE(IsShown("SetupTurnLocationOn"));
    Shoot("permission");

    // The user's answer has to change before the press, as the press is what asks for the
    // permission again.
    phone.userGrants = true;
    Click("SetupEnable");
    ASSERT_TRUE(WaitForPage("DevicePage"));
    Shoot("phone-devices");
    Next();
    ASSERT_TRUE(WaitFor("MobileDataPage"));
    Shoot("mobile-data");
    // No button is pressed: the wizard has to notice by itself that mobile data is off, and move
    // on to the password within six seconds.
    phone.isOnMobileData = false;
    ASSERT_TRUE(WaitFor("PasswordPage", 6));

    // A wrong password leaves the user on a page that takes another try, so the right one is sent
    // without starting the wizard again.
    SubmitPassword("wrong");
    ASSERT_TRUE(WaitFor("SetupErrorPassword"));
    Shoot("wrong-password");
    SubmitPassword();
    ASSERT_TRUE(WaitUntilClosed());
}

TEST_F(SetupScreens, AClassOnAPhoneFitsEveryLook)
{
    JoinHomeNetwork();
    ScriptedAndroid phone(air);
    // Three devices give the "1/3" that is awaited below, and the 3 in the final report.
    for (int i = 0; i < 3; ++i)
        AddNewAbacus();
    Start(Editions::Teacher());
    Resize(LookSizes.front());
    Run(2);
    SearchFromThePlatform();
    Shoot("class");
    // Saying that some devices are missing leads to an offer to search again, and that search ends
    // on the list of devices as the first one did.
    Click("NotAll");
    Shoot("class-search-again");
    Click("ScanAgain");
    ASSERT_TRUE(WaitForPage("DevicePage"));
    Click("TakeAll");
    SubmitPassword();
    ASSERT_TRUE(WaitForText("1/3"));
    // What the wizard is doing is told again in each language that is chosen meanwhile.
    for (const SystemLanguage language : {SystemLanguage::German, SystemLanguage::Ukrainian}) {
        SwitchLanguage(*this, language);
        EXPECT_THAT(TextOf("SetupLoading/Progress").toStdString(),
                    testing::HasSubstr(Said("WifiSetupStep1").toStdString()));
    }
    Shoot("class-progress", [&] { Step(); });
    ASSERT_TRUE(WaitFor("ReportPage", 60));
    Run(5);
    SwitchLanguage(*this, SystemLanguage::German);
    // The report's wording is its own, whatever the language.
    EXPECT_EQ(TextOf("ReportPage/Report"), "Количество счет с прошитим WiFi: 3\nВсе счеты прошились?");
    Shoot("class-report");
    Click("ReportPage/YesButtonText");
    Shoot("class-done");
    Click("DonePage/OkText");
}

TEST_F(SetupScreens, TheListOfNetworksFitsEveryLook)
{
    air.Add({HomeName, "[WPA2-PSK]", "02:10:00:00:00:01", 2412}, HomePassword);
    air.Add({"Attic 5G"});
    // A network may have any characters in its name, tags among them, so the photographed list
    // includes one that looks like markup.
    air.Add({"<b>Next door</b>"});
    // The computer is on a network other than the home one, and this is what brings up the 5G
    // error after the device is chosen. Editing the name then opens the list of networks.
    air.joined = "Attic 5G";
    ScriptedMac mac(air);
    AddNewAbacus();
    Launch(Editions::Student(), LookSizes.front());
    EnterAs(Demo::Beginner);
    SearchFromThePlatform();
    Next();
    ASSERT_TRUE(WaitFor("SetupError5G"));
    Shoot("5g");
    Click("EditName");
    ASSERT_TRUE(WaitForPage("NetworkPage"));
    Shoot("networks");
}

} // namespace
