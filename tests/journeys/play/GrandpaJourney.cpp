/*
 * Checks how the grandpa plays his reactions one after another and tells the caller when each has
 * ended. The fixture is itself the callback given to them, so its counter of reports shows which
 * have finished, and every report must be a success of the Animation kind. The tests let time run
 * or break a reaction off, then look at the clip, the staff, the sushi rolls and the chopsticks.
 */
#include "abacus/character/KelintaAnimator.h"
#include "abacus/character/TableManager.h"
#include "app/roles/IPanelSwitcher.h"
#include "engine/world/Animator.h"
#include "engine/world/Renderer.h"
#include "tests/journeys/play/RoomVisit.h"

namespace {

class Grandpa : public RoomVisit, public ICallback
{
protected:
    void SetUp() override
    {
        Enter();
        Singleton<IPanelSwitcher>::I()->GoEmpty();
        LookFrom(SceneCameraPlace::PreGame);
    }

    void Notify(bool success, CallbackAction action) override
    {
        EXPECT_TRUE(success);
        EXPECT_EQ(action, CallbackAction::Animation);
        ++reports;
    }

    static KelintaAnimator& Ded() { return *KelintaAnimator::I(); }
    static QString Clip() { return Find<Animator>("DedKelinta")->CurrentClip(); }
    // A roll counts as shown when the renderer of its first child is enabled; the roll object
    // itself is not asked.
    static int RollsShown()
    {
        return int(std::ranges::count_if(TableManager::I()->rolls,
                                         [](const SceneObject& roll) { return Renderer(roll.Child(0)).IsEnabled(); }));
    }

    int reports = 0;
};

TEST_F(Grandpa, HasEveryClipThatAReactionAsksFor)
{
    // A length of 1 or less fails, and the message names the clip.
    for (const char* clip : {"Wave", "Happy0", "Happy1", "Happy2", "Angry0", "Angry1", "Angry2", "Angry3", "Dance0",
                             "Dance1", "Dance2", "EatSushi"})
        EXPECT_GT(Session::I()->AnimationLengths[clip], 1) << clip;
}

TEST_F(Grandpa, ReactsInTurnAndReportsEachReactionOnce)
{
    Ded().Dance(1, this);
    Ded().Angry(this);
    // Both reactions are queued at once. At 0.9 seconds the dance still plays unreported, and at
    // 1.2 it has reported and given way to the anger.
    Run(0.9);
    EXPECT_TRUE(Clip().startsWith("Dance"));
    EXPECT_FALSE(Renderer(Find("Staff")).IsEnabled());
    EXPECT_EQ(reports, 0);

    Run(0.3);
    EXPECT_TRUE(Clip().startsWith("Angry"));
    EXPECT_EQ(reports, 1);
    // The skipped reaction reports on the next step, but the queue needs one step more before he
    // is idle and the staff is back.
    Ded().SkipAnimation();
    Step();
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(Ded().PlayingQueue());
    Step();
    EXPECT_FALSE(Ded().PlayingQueue());
    EXPECT_EQ(Clip(), "Idle");
    EXPECT_TRUE(Renderer(Find("Staff")).IsEnabled());
}

TEST_F(Grandpa, WithAnimationsOffOnlyWaves)
{
    // Without animations the reaction still reports, somewhere between 0.9 and 1.1 seconds, so
    // whoever waits for it is not left hanging.
    Session::SetShowAnimation(false);
    Ded().Happy(this);
    Run(0.9);
    EXPECT_EQ(Clip(), "Idle");
    EXPECT_EQ(reports, 0);
    Run(0.2);
    EXPECT_EQ(reports, 1);

    Click("Head");
    Run(0.8);
    EXPECT_EQ(Clip(), "Wave");
    Screenshot("grandpa-wave");
    Click("Head");
    Run(1.6);
    EXPECT_FALSE(Ded().PlayingQueue());
}

TEST_F(Grandpa, ReportsWhenHiddenOrWithoutAClipButNotOnceHeIsGone)
{
    AnimationContainer unknown;
    // The clips end in 0 to 3 at most, so 9 finds none. Its report and that of the hidden Happy
    // make the two expected below.
    unknown.paramIdValue = 9;
    unknown.callback = Later(this, CallbackAction::Animation);
    Ded().AddAnimation(unknown);
    Ded().Happy(this);
    Ded().SetActive(false);
    Run(4);
    EXPECT_EQ(reports, 2);

    Ded().SetActive(true);
    Ded().Happy(this);
    // Destroyed with a reaction pending, he must not call back: the count stays at 2.
    Ded().Object().Destroy();
    Run(4);
    EXPECT_EQ(reports, 2);
}

TEST_F(Grandpa, SetsOffFireworksFromHisStaff)
{
    AnimationContainer happy;
    happy.triggerId = Reaction::Happy;
    happy.paramIdValue = 0;
    // The staff is looked at 1.6 seconds in, while the delay of 3 still holds it in the middle
    // grip, and again at 3.6, when it has returned to the top.
    happy.fixedDelay = 3;
    happy.showStaff = true;
    happy.gripType = Grip::Middle;
    Ded().AddAnimation(happy);
    Run(1.6);
    EXPECT_EQ(Find("Staff").Parent().Name(), "MiddleGrip");
    EXPECT_EQ(Find("Staff").LocalPosition(), QVector3D());
    Screenshot("grandpa-fireworks");
    Run(2);
    EXPECT_EQ(Find("Staff").Parent().Name(), "TopGrip");
}

TEST_F(Grandpa, EatsWhenAPartOfTheHomeworkHasPassed)
{
    TableManager& table = *TableManager::I();
    Session::OnHomeworkMapReceived.Raise(14);
    EXPECT_EQ(RollsShown(), 10);
    EXPECT_FALSE(table.CheckSushiEatingEvent(this));

    // This update makes one meal due. The first check starts it and uses it up, so the second
    // returns false.
    Session::OnHomeworkTimerPartUpdated.Raise(8);
    ASSERT_TRUE(table.CheckSushiEatingEvent(this));
    EXPECT_FALSE(table.CheckSushiEatingEvent(this));
    // The place is read before the hand moves. The hand must then come within 0.2 of a point 0.25
    // above it.
    const QVector3D roll = table.IKSushiPosition();
    ASSERT_TRUE(WaitFor("HandRoll"));
    EXPECT_LT(Find("HandL").Position().distanceToPoint(roll + QVector3D(0, 0.25f, 0)), 0.2f);
    EXPECT_FALSE(table.sticks.IsActive());
    Screenshot("grandpa-sushi");

    Ded().SkipAnimation();
    Step(2);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(table.sticks.IsActive());
}

TEST_F(Grandpa, AMealBrokenOffLeavesTheChopsticksOnTheTable)
{
    const TableManager& table = *TableManager::I();
    const std::pair<const char*, std::function<void()>> breakOffs[]{
        {"skipped", [] { Ded().SkipAnimation(); }},
        {"a game was picked", [] { Ded().ResetQueue(); }},
    };
    for (const auto& [why, breakOff] : breakOffs) {
        Ded().EatSushi(this);
        ASSERT_TRUE(WaitFor("HandRoll")) << why;
        // The break-off has to come in mid-meal, when the table's own chopsticks are hidden
        // because he holds a pair.
        ASSERT_FALSE(table.sticks.IsActive()) << "he holds them";
        breakOff();
        Step(2);
        EXPECT_TRUE(table.sticks.IsActive()) << why;
        EXPECT_FALSE(Ded().sticks.IsActive()) << why;
        EXPECT_FALSE(Ded().roll.IsActive()) << why;
    }
    // The one report comes from the skipped meal of the first pass.
    EXPECT_EQ(reports, 1) << "a meal broken off for a game does not report";
}

} // namespace
