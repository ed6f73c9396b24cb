#include "tests/bench/Stopwatch.h"
#include "tests/support/TeacherJourney.h"

using Teacher = Stopwatch<TeacherJourney>;

// The simulators and the school share this process, so their own work is counted too.
TEST_F(Teacher, Class)
{
    draws = false;
    Enrol(26);
    EnterAsTeacher();
    AddClassDevices(30);
    OpenClassList();
    SeatClass();
    Click("StartLesson");
    ASSERT_TRUE(WaitFor("GameSettingsPanel"));

    ReportFrames("class", [&] {
        StartExample("Dad", "S/5");
        AnswerForClass();
        ASSERT_TRUE(WaitFor("StatGamePanel"));
        Run(6);
    });
}
