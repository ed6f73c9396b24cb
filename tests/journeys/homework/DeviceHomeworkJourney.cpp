/*
 * Does homework on the electronic abacus, with a simulated pupil who follows the steps or leaves
 * the beads alone. Each test plans a set, connects the device and starts, then sets beads, presses
 * the button and compares the letters uploaded. In between, the tests look at the times kept for
 * each number, or at how the set goes on when the device falls silent or is switched off.
 */
#include "device/EKManager.h"
#include "device/games/TestStepGameManager.h"
#include "tests/journeys/homework/HomeworkVisit.h"

using Standin::AbacusFault;
using Standin::Manner;

namespace {

class DeviceHomework : public HomeworkVisit
{
protected:
    // The plan and the pupil's manner are fixed before arrival, and the device is selected before
    // the set starts.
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

    // When the wait runs out this returns an empty text, and the caller's comparison fails.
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

TEST_F(DeviceHomework, BeadsSetBeforeTheDeviceWaitsCountAsAnInstantAnswer)
{
    Standin::Abacus& abacus = StartOnDevice("playtime = 5", Manner::Idle);
    ASSERT_TRUE(RunUntil(
        [&] { return Room().CurrentSequence() && abacus.Steps().State() == Standin::Wire::StepState::WaitStart; }));
    const int first = Room().CurrentSequence()->operations.front().GetNumber();
    abacus.SetBeads(first);
    // The room must have received the beads before the device goes silent, or it would never learn
    // of them.
    ASSERT_TRUE(RunUntil([&] { return TestStepGameManager::CurrentValue() == first; }));
    // The room hears nothing more, so the device never tells it that it began to wait on the first number.
    abacus.SetFault(AbacusFault::Silent);

    const std::vector<Operation>& played = Room().CurrentSequence()->operations;
    ASSERT_TRUE(RunUntil([&] { return played.back().time != played.back().startTime; }));
    EXPECT_TRUE(played.front().correct);
    EXPECT_EQ(played.front().answerTime, 0);
    // An answer time of 0 leaves the first number's whole time over. With 5 for each, the last
    // would end up with 10.
    EXPECT_EQ(played.back().time, played.back().startTime + played.front().time) << "the time saved goes to the last";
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
    // This answer is given without the device. It is uploaded as a small "r", where a set solved
    // without another try gives "R".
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
    // Ten seconds is twice the play time, so a clock that still ran would show in the used time.
    Run(10);
    EXPECT_EQ(Room().UsedTime(), used);
    // The beads go back to zero first, since touching them is what holds the numbers.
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
