/*
 * Times a student's start and the way into the room, and counts the redraws requested while
 * nothing happens.
 */
#include "app/session/Session.h"
#include "tests/bench/Stopwatch.h"
#include "tests/support/DrawingFilter.h"
#include "tests/support/StudentJourney.h"

using Student = Stopwatch<StudentJourney>;

TEST_F(Student, Launch)
{
    // The school is somebody else's program, so its own start does not count.
    const double loaded = Measure::SecondsSinceLaunch();
    School();
    paced = true;
    double start = Measure::Seconds();
    Launch();
    Measure::Report("launch", loaded + Measure::Seconds() - start);

    Run(3);
    // With the stopwatch's own drawing off, the requests counted over the next two seconds come
    // from the application itself.
    draws = false;
    const int requests = DrawingFilter::requests;
    Run(2);
    Measure::Report("redraws", DrawingFilter::requests - requests);
    draws = true;

    OpenUserChoice();
    start = Measure::Seconds();
    ClickAt(PlaceOf(Find("UserTypePanel/Guest")));
    ASSERT_TRUE(RunUntil(IsInRoom));
    // One more step, so that the time includes drawing a frame of the room.
    Step();
    Measure::Report("room", Measure::Seconds() - start);
    Run(3);
    Measure::Report("memory", Measure::Megabytes("VmHWM"));
}
