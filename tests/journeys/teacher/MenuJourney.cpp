/*
 * Drives the teacher's screens the way a user would: a test presses named objects, fills in forms
 * and lets time run, then compares the texts and rows on screen with what the app ought to show.
 * The school server that answers here also records its requests, so a test can prove that
 * something was sent, or was not. Faults such as a slow reply or an error body are set on that
 * server before the press that meets them. Sign-in comes first in nearly every journey, since the
 * groups, pupils, devices and cached data are reached from there.
 */
#include "app/session/Session.h"
#include "device/registry/EKConfig.h"
#include "device/registry/EKelintasDB.h"
#include "engine/core/Time.h"
#include "engine/widgets/Toggle.h"
#include "foundation/store/QuorApp.h"
#include "net/api/AuthApi.h"
#include "net/rest/ApiHelper.h"
#include "teacher/signin/IndexEx.h"
#include "tests/support/TeacherJourney.h"
#include "ui/inputs/DropdownEx.h"

using namespace std::chrono_literals;
using Standin::Wire::Command;
using TeacherMenu = TeacherJourney;

TEST_F(TeacherMenu, OnlyATeacherSignsIn)
{
    Start(Editions::Teacher());
    Run(0.5);
    Screenshot("start");
    Click("StartWind/Start");
    Run(0.5);
    Screenshot("sign-in");

    // This login is no address, so it is refused before anything is sent. The request check has to
    // stay ahead of the later forms, which do sign in.
    SubmitTeacherForm({"teacher", "chalk-board"});
    EXPECT_TRUE(WaitForText(Said("WrongLoginFormat")));
    EXPECT_TRUE(School().Requests("auth/login").empty());
    SubmitTeacherForm({Demo::Teacher.email, "guess"});
    EXPECT_TRUE(WaitForText(Said("WrongLoginPassword")));
    Run(3);
    SubmitTeacherForm(Demo::Beginner);
    EXPECT_TRUE(WaitForText(Said("WrongAccountType")));
    Run(3);

    // Two rounds show that leaving the profile choice puts the form back in a usable state and
    // that the rows do not pile up: the second round must again find 2 profiles, not 4.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SubmitTeacherForm(Demo::Sister);
        ASSERT_TRUE(WaitFor("Profiles"));
        EXPECT_EQ(Rows("Profile").size(), 2U);
        Screenshot("profiles");
        Click("AuthPage/Quit");
    }
    EXPECT_TRUE(Session::I()->IsGuest());

    // The visit number doubles as the expected request count, so each sign-in has to fetch the
    // roster once more instead of reusing what the previous session loaded. The spaces and
    // capitals around the address must not matter to the form.
    for (std::size_t visit = 1; visit <= 2; ++visit) {
        SubmitTeacherForm({" Teacher@School.test ", Demo::Teacher.password});
        ASSERT_TRUE(WaitFor("GroupRow"));
        EXPECT_EQ(TextOf("UserName"), Demo::Teacher.name);
        EXPECT_EQ(School().Requests("panel/students").size(), visit);
        Click("SignOut");
        Run(0.5);
        EXPECT_TRUE(Session::I()->IsGuest());
    }
}

TEST_F(TeacherMenu, AnUnreachableServerIsNoWrongPassword)
{
    OpenTeacherForm();
    School().Faults().Down("auth/login");
    SubmitTeacherForm(Demo::Teacher);
    // Losing the connection has its own text, and the typed password stays in the field so that
    // the teacher can simply try again. The long limit leaves room for the app to give up on the
    // server.
    EXPECT_TRUE(WaitForText(Said("no_connection"), 60));
    EXPECT_EQ(TextOf("AuthPage/Password"), Demo::Teacher.password);
}

TEST_F(TeacherMenu, TheServersReasonForASignOutIsShown)
{
    struct Case
    {
        const char* why;
        // Applied only after the sign-in has succeeded, so the fault hits a session that is
        // already running.
        std::function<void(Standin::Faults&)> fault;
        // Both this and the next field are keys of translated texts; they go through Said before
        // they are compared.
        const char* text;
        const char* yes;
    };
    const Case cases[]{
        {"changed token", [](Standin::Faults& faults) { faults.ErrorBody("/students", "Token has been changed", 1); },
         "TokenChanged", "OkText"},
        {"refused renewal",
         [](Standin::Faults& faults) {
             // Both faults are needed here. The outdated token sends the app to auth/resume for a
             // new one, and the second fault refuses that renewal; with the first alone the
             // session could recover.
             faults.OutdatedToken("/students");
             faults.ErrorBody("auth/resume", "Token recovery is not subject to", 1);
         },
         "NeedLogin", "AuthorizationEnterButtonText"},
        {"old version",
         [](Standin::Faults& faults) { faults.ErrorBody("/students", "Your version is out of date", 1); }, "UpdateText",
         "OkText"},
    };
    OpenTeacherForm();
    // The form is opened once for all the cases. Each one ends with the panel closed over the
    // sign-in form, and the next case starts from there.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.why);
        SubmitTeacherForm(Demo::Teacher);
        ASSERT_TRUE(WaitFor("GroupRow"));
        test.fault(School().Faults());
        Click(Rows("GroupRow").front().Find("Pupils"));

        // Waits for the panel and the form together, because the checks below describe the state
        // after both have appeared.
        ASSERT_TRUE(RunUntil([] { return IsShown("ConfirmPanel") && IsShown("AuthPage/Email"); }));
        EXPECT_EQ(ShownTexts("ConfirmPanel"), QStringList({Said(test.text), Said(test.yes)}));
        EXPECT_TRUE(Session::I()->IsGuest());
        EXPECT_FALSE(IsShown("GroupRow") || IsShown("StudentRow"));
        Run(2);
        EXPECT_TRUE(IsShown("ConfirmPanel")) << "it waits for the teacher";
        // The distance from the start of the array is the case's index, giving signed-out-0 to
        // signed-out-2. It works only while the loop variable is a reference into the array.
        Screenshot(QString("signed-out-%1").arg(&test - cases));
        Click("ConfirmPanel/Yes");
        EXPECT_FALSE(IsShown("ConfirmPanel"));
    }
}

TEST_F(TeacherMenu, ASecondPressWhileSigningInSendsNoSecondSignIn)
{
    OpenTeacherForm();
    // The reply takes 3 seconds and the second press comes about 1 second after the first, so it
    // falls while the sign-in is still under way.
    School().Faults().Slow("auth/login", 3s, 1);
    SubmitTeacherForm(Demo::Teacher);
    Run(1);
    Click("AuthPage/SignIn");
    ASSERT_TRUE(WaitFor("GroupRow"));
    EXPECT_EQ(School().Requests("auth/login").size(), 1U);
    EXPECT_EQ(School().Requests("profile-selection").size(), 1U);
}

TEST_F(TeacherMenu, ShowsGroupsPupilsSettingsAndHelp)
{
    EnterAsTeacher();
    Screenshot("groups");
    // This row is used again after the pupils panel has been opened and closed, so the journey
    // also relies on the group rows surviving that trip.
    const SceneObject beads = Rows("GroupRow").front();
    EXPECT_EQ(Cell(beads, "Title"), "Little Beads");
    EXPECT_EQ(Cell(beads, "Count"), "6");

    Click(beads.Find("Pupils"));
    ASSERT_TRUE(WaitFor("StudentRow"));
    EXPECT_EQ(Cell(Rows("StudentRow").back(), "Number"), "6");
    Screenshot("pupils");
    Click(RowWith("StudentRow", "Mia").Find("Details"));
    EXPECT_TRUE(WaitForText(Demo::Beginner.name));
    Run(0.3);
    Screenshot("pupil");
    Click("StudentWind/Close");
    Click("StudentsPanel/Back");
    Click(beads.Find("Statistics"));
    EXPECT_TRUE(WaitFor("TeacherNoStatistics"));
    Click("StatPanel/Back");

    Click(RowWith("GroupRow", "Quick Foxes").Find("Edit"));
    Run(0.3);
    // Joining the two fields checks them in one go: "17" and "40" give "1740".
    EXPECT_EQ(TextOf("GroupWind/Hours") + TextOf("GroupWind/Minutes"), "1740");
    Screenshot("group-edit");
    Click("GroupWind/No");

    Click("HelpTab");
    Screenshot("help");
    Click("SettingsTab");
    Run(0.3);
    Screenshot("settings");
    // The language buttons carry the number of their enum value in their names, so renumbering
    // SystemLanguage would break this lookup.
    Click(QString("Language%1").arg(int(SystemLanguage::German)));
    Click("SettingsWind/Close");
    // Settings was opened from the help tab, so closing it must leave help on show and its tab
    // switched on, with the text already in the new language.
    EXPECT_TRUE(IsShown("HelpPanel"));
    EXPECT_TRUE(Find<Toggle>("HelpTab")->IsOn());
    EXPECT_TRUE(Shows("Hilfe"));
}

TEST_F(TeacherMenu, ASavedCopyOfAGroupKeepsTheDayAndTimeThatItsWindowShows)
{
    EnterAsTeacher();
    Click(RowWith("GroupRow", "Quick Foxes").Find("Edit"));
    Run(0.3);
    EXPECT_EQ(TextOf("GroupWind/Hours") + TextOf("GroupWind/Minutes"), "1740");
    // Only the name is changed. The day and time of the copy must therefore come from what the
    // window was showing when it opened.
    Fill("GroupWind/Name", "Foxes Again");
    Click("GroupWind/Yes");
    ASSERT_TRUE(RunUntil([] { return bool(RowWith("GroupRow", "Foxes Again")); }));
    EXPECT_EQ(Cell(RowWith("GroupRow", "Foxes Again"), "Time"), "17:40");
    // The list is held in a local variable because the iterator found below points into it.
    const Quillon::GroupList groups = QuorApp::GetWithGroups();
    const auto copy = std::ranges::find_if(groups, [](const auto& group) { return group->Title() == "Foxes Again"; });
    ASSERT_NE(copy, groups.end());
    EXPECT_EQ((*copy)->lesson_day, 4) << "Thursday, as the original";
    EXPECT_EQ((*copy)->lesson_time, "17:40");
}

TEST_F(TeacherMenu, AClassListKeepsItsGroupWhenTheListOfAnEarlierOneArrivesLate)
{
    EnterAsTeacher();
    // The reply for Little Beads is held back for 4 seconds, long enough to leave its lesson and
    // open the list of another group first.
    School().Faults().Slow("groups/11/students", 4s, 1);
    Click(RowWith("GroupRow", "Little Beads").Find("OpenLesson"));
    ASSERT_TRUE(WaitFor("PreGamePanel"));
    Click("ToMenu");
    OpenClassList("Quick Foxes");
    ASSERT_TRUE(RowWith("StudentRow", "Leo Marin"));
    Run(4);
    // Proves that the delayed request was really sent. Without this the two checks below could
    // pass with no late reply to withstand.
    EXPECT_EQ(School().Requests("groups/11/students").size(), 1U);
    EXPECT_TRUE(RowWith("StudentRow", "Leo Marin"));
    EXPECT_FALSE(RowWith("StudentRow", "Mia Novak")) << "a pupil of Little Beads";
}

TEST_F(TeacherMenu, ALocalGroupAndItsGuestSurviveARestart)
{
    // This block plays a complete earlier run. What the second half sees of the group and its
    // guest must have been stored by then.
    InEarlierRun([&] {
        EnterAsTeacher();
        Click("AddGroup");
        Click("GroupWind/Yes");
        ASSERT_TRUE(IsShown("GroupWind")) << "a group needs a name";
        Fill("GroupWind/Name", "Owls");
        // The form's lists tell their owner as they open and close.
        QStringList list;
        auto* hours = Find("GroupWind/Hours").GetComponent<DropdownEx>();
        ASSERT_TRUE(hours);
        // The callbacks write to a list local to this block, and only the hours field has them, so
        // one pick must leave exactly one "open" followed by one "closed".
        hours->OnCreateDropDownListCallback = Action(hours, [&] { list << "open"; });
        hours->OnDestroyDropDownListCallback = Action(hours, [&] { list << "closed"; });
        Pick("GroupWind/Hours", "09");
        EXPECT_EQ(list, QStringList({"open", "closed"}));
        Pick("GroupWind/Minutes", "50");
        Click("GroupWind/Yes");
        ASSERT_TRUE(RunUntil([] { return bool(RowWith("GroupRow", "Owls")); }));
        OpenClassList("Owls");
        Click("AddGuest");
        Type("Kim");
        Click("AddGuestWind/Yes");
        EXPECT_EQ(Rows("StudentRow").size(), 1U);
    });

    EnterAsTeacher();
    const SceneObject owls = RowWith("GroupRow", "Owls");
    EXPECT_EQ(Cell(owls, "Time"), "09:50");
    EXPECT_EQ(Cell(owls, "Count"), "1");
    Click(owls.Find("Pupils"));
    Click("StudentsPanel/Back");
    OpenClassList("Owls");
    // The pupils of this group were opened twice, yet a local group is unknown to the server:
    // nothing may be asked under groups/-, and the general pupil request may appear once at most.
    EXPECT_TRUE(School().Requests("/students?").size() <= 1 && School().Requests("groups/-").empty());
    EXPECT_FALSE(School().Classroom().IsTeacherConnected());

    Click(RowWith("StudentRow", "Kim (Guest)").Find("Delete"));
    EXPECT_TRUE(RunUntil([] { return Rows("StudentRow").empty(); }));
}

TEST_F(TeacherMenu, ManagesTheClassDevices)
{
    EnterAsTeacher();
    Click("AbacusTab");
    Screenshot("devices-none");
    AddClassDevices(3);
    Click("GroupsTab");
    Click("AbacusTab");
    // Looks the row up by its MAC at every use instead of keeping it, so the index always means
    // the same device even when the list is rebuilt.
    const auto row = [&](int index) { return RowWith("AbacusRow", abacuses[index]->Mac()); };
    ASSERT_TRUE(RunUntil([&] { return row(0).Find("Battery").IsActive() && row(2).Find("Battery").IsActive(); }));
    Screenshot("devices");

    Click(row(0).Find("TestSensors"));
    Run(0.3);
    Screenshot("sensor-test");
    Click("TestSensorsWind/Yes");
    // Counts what the device itself received, so this tests the whole way from the button to the
    // command.
    EXPECT_TRUE(RunUntil([&] { return abacuses[0]->CountOf(Command::SensorTest) == 1; }));
    Click(row(1).Find("Reset"));
    Click("ResetAbacusWind/Yes");
    EXPECT_TRUE(RunUntil([&] { return abacuses[1]->CountOf(Command::Reset) == 1; }));
    Click(row(2).Find("Edit"));
    Click("UpdateAbacusWind/Yes");
    EXPECT_EQ(EKConfig::LastMAC(), abacuses[2]->Mac());
    Run(3);
    // The device that was reset has to be back before the power goes off; one still restarting
    // would not show that PowerOff reached it.
    ASSERT_TRUE(RunUntil([&] { return IsReady(*abacuses[1]); }, 60));

    Click("PowerOff");
    EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(abacuses, &Standin::Abacus::IsListening); }));

    EXPECT_FALSE(IsShown("DeleteSelected"));
    // Selects all three and then takes the middle one out again, so two are deleted and
    // abacuses[1] is the one that stays.
    Click("SelectAll");
    Click(row(1).Find("Select"));
    Click("DeleteSelected");
    ASSERT_EQ(EKelintasDB::ekelintas.size(), 1U);
    EXPECT_EQ(EKelintasDB::ekelintas[0]->mac, abacuses[1]->Mac());
    EXPECT_EQ(Rows("AbacusRow").size(), 1U);
    EXPECT_FALSE(IsShown("DeleteSelected"));
}

TEST_F(TeacherMenu, TheWizardAddsADeviceInsideThePanel)
{
    EnterAsTeacher();
    Standin::Abacus& abacus = AddAbacus();
    Click("AbacusTab");
    Click("AddAbacus");
    ASSERT_TRUE(WaitFor("AbacusPanel/StartPage"));
    Screenshot("wizard");
    // Leaving the tab in the middle of the wizard must close it; coming back shows the plain
    // panel, and the wizard is started anew.
    Click("GroupsTab");
    Click("AbacusTab");
    EXPECT_FALSE(IsShown("SetupWizard"));

    Click("AddAbacus");
    Click("StartPage/Green");
    ASSERT_TRUE(WaitForText("Found: 1"));
    Click("SetupLoading/Stop");
    Click("TakeAll");
    // The wizard may end in two ways, by closing itself or by stopping at its report page. Both
    // are accepted, and only the second needs the press on Close.
    ASSERT_TRUE(RunUntil([] { return !IsShown("SetupWizard") || IsShown("ReportPage"); }, 60));
    if (IsShown("SetupWizard"))
        Click("SetupWizard/Close");
    EXPECT_TRUE(RowWith("AbacusRow", abacus.Mac()));
}

TEST_F(TeacherMenu, RemembersTheAccountForAWeekUnlessTheClockGoesBack)
{
    using algport1::IndexEx;
    EnterAsTeacher();
    IndexEx::UpdateTransactionKey("no token");
    IndexEx::UpdateTransactionKey(ApiHelper::token);
    EXPECT_TRUE(IndexEx::TryLoad(Demo::Teacher.email, Demo::Teacher.password));
    EXPECT_FALSE(IndexEx::TryLoad(Demo::Teacher.email, "guess"));
    // The stored address is compared exactly, so a capital letter is enough to miss here, although
    // the sign-in form accepts one.
    EXPECT_FALSE(IndexEx::TryLoad("Teacher@school.test", Demo::Teacher.password));

    const QDateTime online = Time::Calendar();
    // Times count from the moment of the online sign-in, not from the previous call, so a smaller
    // value than before turns the clock back. Dividing by 1s gives plain seconds: 2h becomes 7200.
    const auto admitsAfter = [&](std::chrono::minutes time) {
        Time::SetCalendar(online.addSecs(time / 1s));
        return IndexEx::CheckUser();
    };
    EXPECT_TRUE(admitsAfter(2h));
    EXPECT_FALSE(admitsAfter(1h));
    // A refusal lasts. After 2h, the step back to 1h is refused, and 3h is refused too although it
    // lies ahead of both; only a new UpdateTransactionKey admits the user again.
    EXPECT_FALSE(admitsAfter(3h));
    Time::SetCalendar(online);
    IndexEx::UpdateTransactionKey(ApiHelper::token);
    // The limit is 168 hours, tried one minute to either side.
    EXPECT_TRUE(admitsAfter(7 * 24h - 1min));
    EXPECT_FALSE(admitsAfter(7 * 24h + 1min));

    AuthApi::wrongPassword = true;
    EXPECT_FALSE(IndexEx::TryLoad(Demo::Teacher.email, Demo::Teacher.password));
    AuthApi::wrongPassword = false;
    EXPECT_FALSE(IndexEx::TryLoad(Demo::Teacher.email, Demo::Teacher.password));
}

TEST_F(TeacherMenu, ALostRosterLeavesTheCacheWhichServesOffline)
{
    EnterAsTeacher();
    Click("SignOut");
    // The first sign-in filled the cache, so it has to come before these faults. From here on
    // neither roster request gives usable data, and the groups must come from the stored copy.
    School().Faults().ErrorBody("panel/students", "Database is busy");
    School().Faults().ErrorBody("panel/groups", "Database is busy");
    SubmitTeacherForm(Demo::Teacher);
    ASSERT_TRUE(WaitFor("GroupRow"));

    Session::honourTestVar3 = true;
    Session::SetTestVar3(true);
    EXPECT_TRUE(WaitFor("MenuPage/OfflineText"));
    OpenClassList();
    EXPECT_EQ(Rows("StudentRow").size(), 6U);
    EXPECT_FALSE(School().Classroom().IsTeacherConnected());
}
