#include "device/EKManager.h"
#include "tests/journeys/homework/HomeworkVisit.h"

using Standin::Manner;

namespace {

class DeviceHomework : public HomeworkVisit
{
protected:
    Standin::Abacus& StartOnDevice(const QString& plan, Manner manner)
    {
        PlanOneSet(plan);
        Standin::Abacus& abacus = AddAbacus();
        abacus.pupil.manner = manner;
        Arrive();
        UseAbacus(abacus);
        Run(4); // The greeting leaves the screen.
        StartSet();
        return abacus;
    }

    /// Sets the beads and presses the device's button.
    void Press(Standin::Abacus& abacus, int error = 0)
    {
        AwaitQuestion();
        abacus.SetBeads(RightAnswer() + error);
        Run(0.5);
        EXPECT_EQ(TextOf("HomeworkAnswer"), QString::number(RightAnswer() + error));
        abacus.PressButton();
        ASSERT_TRUE(RunUntil([] { return !Room().submitButton.IsActive(); }));
    }

    std::string AwaitUpload()
    {
        RunUntil([&] { return !Uploaded().empty(); });
        return Uploaded();
    }
};

} // namespace

TEST_F(DeviceHomework, EveryStepIsFollowedOnTheBeads)
{
    Standin::Abacus& abacus = StartOnDevice("playtime = 15", Manner::Right);
    Press(abacus);
    EXPECT_TRUE(Room().CurrentSequence()->IsAllCorrect());
    Press(abacus);
    EXPECT_EQ(AwaitUpload(), "RR");
}

TEST_F(DeviceHomework, AHintSpoilsItsOwnAnswerButNoLaterOne)
{
    Standin::Abacus& abacus = StartOnDevice("playtime = 12", Manner::Right);
    abacus.pupil.script = {Manner::Right, Manner::Wrong};
    Press(abacus);
    ASSERT_TRUE(WaitFor("HomeworkAnotherTry"));
    EXPECT_EQ(Board().trimmed(), Room().CurrentSequence()->GetLine());
    Screenshot("device-line");

    abacus.PowerOff();
    ASSERT_TRUE(RunUntil([] { return !EKManager::IsSelectedConnected(); }));
    Click("HomeworkAnotherTry/Yes");
    Answer();
    EXPECT_EQ(AwaitUpload(), "r");
}

TEST_F(DeviceHomework, InTheMindTouchingTheBeadsHoldsTheNumbers)
{
    Standin::Abacus& abacus = StartOnDevice("playtime = 5, eabacus = 0", Manner::Idle);
    ASSERT_TRUE(RunUntil([] { return IsShown("AnswerBoard") && !Board().isEmpty(); }));
    abacus.SetBeads(4);
    ASSERT_TRUE(WaitFor("NullifyWindow"));
    Step(2);
    const float used = Room().UsedTime();
    Run(10);
    EXPECT_EQ(Room().UsedTime(), used);
    abacus.SetBeads(0);
    Press(abacus);
    EXPECT_EQ(AwaitUpload(), "R");
}

TEST_F(DeviceHomework, ALineIsFollowedWithinItsWholeTime)
{
    Standin::Abacus& abacus = StartOnDevice("playtime = 5, inline = 1", Manner::Right);
    Press(abacus);
    EXPECT_EQ(AwaitUpload(), "R");
}

TEST_F(DeviceHomework, AProductIsSetOnTheBeads)
{
    Standin::Abacus& abacus = StartOnDevice("playtime = 5, game_type = 'Mult', game_topic = 'M2'", Manner::Idle);
    Press(abacus);
    EXPECT_EQ(AwaitUpload(), "R");
}
