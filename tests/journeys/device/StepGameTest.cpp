/*
 * Plays step games on simulated abacuses, where a list of numbers is added up and each running
 * total is the target of one step. Begin starts a routine beside the test and Await lets time run
 * until it has ended, so a test can move beads in between. The marks kept by TestStepGameManager
 * are then compared with the target, hint and flags on the device. The tests cover a single pupil,
 * steps without an answer, thirty devices at once and a start that is called off.
 */
#include "device/EKManager.h"
#include "device/discovery/EKScanner.h"
#include "device/games/TestGameHelper.h"
#include "device/games/TestStepGame.h"
#include "device/games/TestStepGameManager.h"
#include "device/registry/EKelintasDB.h"
#include "foundation/store/QuorApp.h"
#include "tests/support/DeviceJourney.h"

using Games = TestStepGameManager;
using Standin::Wire::GameFlags;

class StepGame : public DeviceJourney
{
protected:
    // Returns the handle without waiting for the end, so the test can act while the routine runs,
    // or stop it.
    static RoutineHandle Begin(Routine routine)
    {
        return Component::PersistentHost()->StartRoutine(std::move(routine));
    }

    // Gives false if the routine is still running when RunUntil gives up; the routine itself is
    // not stopped.
    bool Await(const RoutineHandle& routine)
    {
        return RunUntil([&] { return !routine.IsRunning(); });
    }
    bool Await(Routine routine) { return Await(Begin(std::move(routine))); }

    Standin::Abacus& SitDown()
    {
        auto& abacus = AddAbacus();
        EnterAs(Demo::Beginner);
        UseAbacus(abacus);
        return abacus;
    }

    Lifetime test;
};

TEST_F(StepGame, TheStudentClearsTheBeadsAnswersAndGetsAHint)
{
    auto& abacus = SitDown();
    abacus.SetBeads(17);
    // Gives the 17 time to reach the app, which then asks for the beads to be cleared.
    Run(4);
    const RoutineHandle starting = Begin(TestGameHelper::StartAndWaitSimulator({2, 3, 4}, true, false, 2.0f, true));
    ASSERT_TRUE(WaitForText(Said("ResetAbacusText")));
    Run(0.5);
    Screenshot("clear-your-abacus");
    // Done does not help while the beads stand at 17: the window closes and comes back. Once they
    // show 0, the start goes on by itself.
    Click("NullifyWindow/Done");
    EXPECT_FALSE(IsShown("NullifyWindow"));
    EXPECT_TRUE(WaitFor("NullifyWindow", 1)) << "the beads still show a number";
    abacus.SetBeads(0);
    ASSERT_TRUE(Await(starting));
    EXPECT_FALSE(IsShown("NullifyWindow"));
    EXPECT_NEAR(Games::GetLedFirstDelay(), 0.2f, 0.15f);
    ASSERT_TRUE(RunUntil(Games::CheckLessonReadyState));

    // The totals of 2, 3, 4 are 2, 5 and 9. These two steps are answered correctly, and the third
    // is left for the hint.
    for (const auto& [step, target] : {std::pair(0, 2), std::pair(1, 5)}) {
        ASSERT_TRUE(Await(TestGameHelper::WaitStep(step)));
        EXPECT_EQ(abacus.Steps().Target(), target);
        // The answer comes after this wait, so correctTime should be about 1000 milliseconds.
        Run(1);
        abacus.SetBeads(target);
        ASSERT_TRUE(Await(TestGameHelper::WaitAnswer(target, 2, false, true, true)));
        EXPECT_TRUE(Games::GetStep(step)->correct);
        EXPECT_NEAR(Games::GetStep(step)->correctTime, 1000, 200);
    }

    int presses = 0;
    EKManager::I()->OnButtonPressed.Subscribe(test, [&] { ++presses; });
    ASSERT_TRUE(Await(TestGameHelper::WaitStep(2)));
    // 8 is not the 9 asked for, so the step stays open. The hint then ends the game, and the step
    // must not be marked correct.
    abacus.SetBeads(8);
    abacus.PressButton();
    Run(1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Games::CurrentValue(), 8);

    Games::ShowNumberHint(9, true);
    ASSERT_TRUE(RunUntil([&] { return abacus.Flags() == GameFlags::Wait && !Games::IsStepGameActive(); }));
    EXPECT_EQ(abacus.Hint(), 9);
    EXPECT_TRUE(Games::IsWasHint());
    EXPECT_FALSE(Games::GetStep(2)->correct);
    EXPECT_EQ(abacus.ConnectionCount(), 1);
}

TEST_F(StepGame, AStepThatRunsOutOfTimeGetsAHintUnlessItIsTheAnswer)
{
    auto& abacus = SitDown();
    Games::StartSimulators({3, 4}, 1.0f, true, false, true, false);
    ASSERT_TRUE(RunUntil(Games::CheckLessonReadyState));
    ASSERT_TRUE(Await(TestGameHelper::WaitStep(0)));
    // No beads move, so the step's time runs out and the device shows its target, 3. The last
    // step, 3 + 4 = 7, is the answer and gets no hint.
    Run(2);
    EXPECT_EQ(abacus.Hint(), 3);

    ASSERT_TRUE(Await(TestGameHelper::WaitStep(1)));
    Run(3);
    EXPECT_EQ(abacus.Hint(), std::nullopt);

    // A new game first ends the running one; one that is called off meanwhile never starts.
    Games::StartSimulators({6}, 1.0f, true, false, false, false);
    ASSERT_TRUE(RunUntil([&] { return abacus.Steps().Target() == 6 && Games::CheckReadyState(); }));
    Games::StartSimulators({8}, 1.0f, true, false, false, false);
    // Comes before the game of 8 has begun. That start has to be dropped, not merely delayed, so
    // the device is still waiting after Run(3).
    Games::EndGame();
    Run(3);
    EXPECT_EQ(abacus.Flags(), GameFlags::Wait);
}

TEST_F(StepGame, ThirtyDevicesStayConnectedAndEachKeepsItsOwnMarks)
{
    Start(Editions::Teacher());
    ASSERT_TRUE(RunUntil(QuorApp::IsLoaded));
    QStringList macs;
    for (int i = 0; i < 30; ++i) {
        auto& abacus = AddAbacus();
        // Devices at even places answer correctly and those at odd places do nothing, so a mark
        // given to the wrong device shows up.
        abacus.pupil.manner = i % 2 == 0 ? Standin::Manner::Right : Standin::Manner::Idle;
        EKelintasDB::SaveNewEA(abacus.Mac(), {}, abacus.Address().toString());
        macs << abacus.Mac();
    }
    EKScanner::ForceScanAll();
    ASSERT_TRUE(
        RunUntil([&] { return std::ranges::all_of(abacuses, [](const auto& one) { return IsReady(*one); }); }, 60));

    Games::SetMacs(macs);
    ASSERT_TRUE(Await(TestGameHelper::StartAndWaitSimulators(macs, {4, 3}, true, false, 2.0f, false, false)));
    Run(7);
    ASSERT_TRUE(Await(TestGameHelper::WaitSteps(1)));
    // The device at place 1 alone gets the 99; the others must keep their target of 4 + 3 = 7.
    Games::GetSelectedTestGames()[1]->ShowNumberHint(99, true, true);
    Run(5);

    // The place in the list ties a game to its device, as macs and abacuses were filled in the
    // same order.
    const auto games = Games::GetSelectedTestGames();
    ASSERT_EQ(games.size(), 30U);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(games[i]->GetStep(0)->correct, i % 2 == 0) << i;
        EXPECT_EQ(abacuses[i]->Steps().Target(), i == 1 ? 99 : 7) << i;
        EXPECT_EQ(abacuses[i]->ConnectionCount(), 1) << i;
    }
}

// Waits of their own would go on after their caller gave up, and start a game that no one plays.
TEST_F(StepGame, AStartThatIsCalledOffWhileTheBeadsAreClearedStartsNothing)
{
    auto& abacus = SitDown();
    abacus.SetBeads(17);
    Run(4);
    bool isCalledBack = false;
    RoutineHandle starting = Begin(TestGameHelper::StartOtherGame(5, 1.0f, true, {test, [&] { isCalledBack = true; }}));
    ASSERT_TRUE(WaitFor("NullifyWindow"));
    starting.Stop();
    // Stopping the routine leaves its window open, so it is closed by hand. Clearing the beads
    // then meets the condition the start was waiting for, and nothing may come of it.
    TestGameHelper::NullifyWindowTurn(false);
    abacus.SetBeads(0);
    Run(3);

    EXPECT_FALSE(Games::IsStepGameActive());
    EXPECT_FALSE(isCalledBack);
    EXPECT_EQ(abacus.Flags(), GameFlags::Wait);
}
