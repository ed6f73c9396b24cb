/*
 * Takes a teacher through a whole working day and hands each screen to ShootEveryLook: signing in,
 * groups and pupils, adding a device, then a lesson with its results. It is one session in a fixed
 * order, and later parts stand on earlier ones: the class can be seated only after the wizard has
 * brought in a device, and the results need a game that was played. Windows are closed before the
 * next tab is opened.
 */
#include "tests/journeys/product/Looks.h"
#include "tests/support/TeacherJourney.h"

namespace {

/// Every screen of the teacher's edition, in every look. A clipped text fails its screenshot.
class TeacherScreens : public TeacherJourney
{
protected:
    void Shoot(const QString& screen)
    {
        Run(0.3);
        ShootEveryLook(*this, "teacher-" + screen);
    }
};

TEST_F(TeacherScreens, FitEveryLook)
{
    Start(Editions::Teacher(), LookSizes.front());
    Shoot("start");
    Click("StartWind/Start");
    ASSERT_TRUE(WaitFor("AuthPage/Email"));
    Shoot("sign-in");
    SubmitTeacherForm(Demo::Teacher);
    ASSERT_TRUE(WaitFor("GroupRow"));
    Shoot("groups");
    // Rows of a list share their object names, so a row is picked by a text in it, and the button
    // is then looked up inside that row only.
    Click(RowWith("GroupRow", "Quick Foxes").Find("Edit"));
    Shoot("group-edit");
    Click("GroupWind/No");
    Click(RowWith("GroupRow", "Little Beads").Find("Pupils"));
    ASSERT_TRUE(WaitFor("StudentRow"));
    Shoot("pupils");
    Click(RowWith("StudentRow", "Mia").Find("Details"));
    ASSERT_TRUE(WaitForText(Demo::Beginner.name));
    Shoot("pupil");
    Click("StudentWind/Close");
    Click("StudentsPanel/Back");
    Click("HelpTab");
    Shoot("help");
    Click("SettingsTab");
    Shoot("settings");
    Click("SettingsWind/Close");

    Standin::Abacus& abacus = AddAbacus();
    // The pupil at this device is told to answer correctly now, well ahead of the lesson.
    abacus.pupil.manner = Standin::Manner::Right;
    Click("AbacusTab");
    Shoot("devices-none");
    Click("AddAbacus");
    ASSERT_TRUE(WaitFor("AbacusPanel/StartPage"));
    Shoot("wizard-start");
    Click("StartPage/Green");
    ASSERT_TRUE(WaitForText("Found: 1"));
    Shoot("wizard-search");
    Click("SetupLoading/Stop");
    Shoot("wizard-found");
    Click("TakeAll");
    // Taking the devices may end in two ways: the wizard closes by itself, or it stays on its
    // report. Both are accepted, and only the second leaves something to shoot and close.
    ASSERT_TRUE(RunUntil([] { return !IsShown("SetupWizard") || IsShown("ReportPage"); }, 60));
    if (IsShown("SetupWizard")) {
        Shoot("wizard-report");
        Click("SetupWizard/Close");
    }
    // The row appears some time after the wizard is gone, and an object not found counts as false.
    // The MAC address ties the row to the very device added above.
    ASSERT_TRUE(RunUntil([&] { return bool(RowWith("AbacusRow", abacus.Mac())); }, 60));
    Shoot("devices");
    Click(RowWith("AbacusRow", abacus.Mac()).Find("TestSensors"));
    Shoot("sensor-test");
    Click("TestSensorsWind/No");
    Click("GroupsTab");

    OpenClassList();
    SeatClass();
    Shoot("class-list");
    Click("StartLesson");
    ASSERT_TRUE(WaitFor("GameSettingsPanel"));
    Shoot("game-settings");
    Click("GameSettingsPanel/Mult");
    Pick("GameSettingsPanel/Speed", "0");
    Shoot("multiplication-settings");
    StartExample("Mult", "M/3");
    ASSERT_TRUE(WaitFor("Display"));
    Run(20);
    Shoot("multiplication");
    // A change of language in mid-game must reword the progress without moving the game on from
    // the first of its three examples. The full stop in the expected text matters: without it, "1
    // / 30" would pass as well.
    for (const SystemLanguage language : LookLanguages) {
        SwitchLanguage(*this, language);
        EXPECT_TRUE(TextOf("GamePanel/Progress").startsWith(Said("CurrentOperation") + ": 1 / 3."))
            << TextOf("GamePanel/Progress").toStdString();
    }
    Click("ToAnswer");
    ASSERT_TRUE(WaitFor("AnswerScreen", 60));
    Shoot("multiplication-answer");
    AnswerForClass();
    Click("CancelGame");
    ASSERT_TRUE(WaitFor("StatGamePanel", 60));
    Run(6);
    Shoot("results");
    Click("StatGamePanel/EndLesson");
    ASSERT_TRUE(WaitFor("EndLessonWind"));
    Shoot("end-lesson");
    Click("EndLessonWind/Yes");
    Run(2);
    Shoot("lesson-results");
}

} // namespace
