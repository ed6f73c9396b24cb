#include "device/games/TestStepGameManager.h"
#include "tests/journeys/play/FlashPlay.h"

using testing::ElementsAre;

namespace {

class FlashOnDevice : public FlashPlay
{
protected:
    void SetUp() override
    {
        abacus = &AddAbacus();
        EnterAs(Demo::Advanced);
        UseAbacus(*abacus);
        OpenGame(GameType::PlusMinus);
    }

    // The press waits until the answer field mirrors the beads, or it could submit an older value.
    // A failed ASSERT leaves only this helper, not the calling test.
    void SubmitOnBeads(int number)
    {
        ASSERT_TRUE(WaitFor("Numpad"));
        abacus->SetBeads(number);
        ASSERT_TRUE(RunUntil([&] { return TextOf("AnswerBoard/Answer") == QString::number(number); }));
        abacus->PressButton();
        ASSERT_TRUE(RunUntil([] { return !IsShown("Numpad"); }, 2));
    }

    Standin::Abacus* abacus = nullptr;
};

TEST_F(FlashOnDevice, TheNumbersWaitForTheBeadsAndAWrongAnswerGetsAHint)
{
    // The beads start at 8, so the round stays behind the NullifyWindow until they are set to 0.
    abacus->SetBeads(8);
    Run(0.5);
    Play({3, 1}, 4);
    ASSERT_TRUE(WaitFor("NullifyWindow"));
    Run(0.5);
    Screenshot("clear-abacus");
    abacus->SetBeads(0);

    ASSERT_TRUE(WaitForText("+3"));
    EXPECT_THAT(Names(sounds).first(3), ElementsAre("pik", "pik", "beep_2"));
    abacus->PressButton();
    abacus->SetBeads(3);
    ASSERT_TRUE(WaitForText("+1"));
    // 3 + 1 is 4, so 5 is wrong: the board turns Berry and the hint names 4.
    SubmitOnBeads(5);
    EXPECT_EQ(BoardColor(), Theme::Berry());
    EXPECT_TRUE(RunUntil([&] { return abacus->Hint() == 4; }, 2));

    // The repeat begins before the last step game has been ended.
    abacus->SetBeads(0);
    Click("Skip");
    abacus->pupil.manner = Standin::Manner::Right;
    SubmitOnBeads(4);
    EXPECT_EQ(BoardColor(), Theme::Leaf());
    AwaitMenu();
    EXPECT_FALSE(TestStepGameManager::IsStepGameActive());
}

TEST_F(FlashOnDevice, InTheMindTouchingTheBeadsStopsTheClock)
{
    Chosen().SetCalculateId(Calculate::Mental);
    Play({3, 1}, 6);
    ASSERT_TRUE(WaitForText("+3"));
    Run(1);
    abacus->SetBeads(3);
    ASSERT_TRUE(WaitFor("NullifyWindow"));
    // Six seconds pass with the beads touched, and the board must still show the first number.
    Run(6);
    EXPECT_EQ(Board(), "+3");

    abacus->SetBeads(0);
    const double cleared = Time::Now();
    ASSERT_TRUE(WaitForText("+1"));
    EXPECT_NEAR(Time::Now() - cleared, 1, 0.4);
    EXPECT_FALSE(IsShown("NullifyWindow"));
    SubmitOnBeads(4);
    EXPECT_EQ(BoardColor(), Theme::Leaf());
    EXPECT_FALSE(abacus->Hint());
}

TEST_F(FlashOnDevice, ALineEndsAsSoonAsTheBeadsHaveFollowedIt)
{
    Chosen().SetOneString(true);
    // Speed 0 is the slow end of the table, so a Numpad within two seconds can only come from the
    // beads.
    Play({3, 1}, 0);
    ASSERT_TRUE(WaitForText("+3 +1"));
    // The beads go through the running sums of the line, 3 and then 3 + 1 = 4.
    abacus->SetBeads(3);
    Run(1);
    abacus->SetBeads(4);
    ASSERT_TRUE(WaitFor("Numpad", 2));
    EXPECT_EQ(TextOf("AnswerBoard/Answer"), "4");
}

TEST_F(FlashOnDevice, TheExerciseGoesOnWhenTheDeviceIsSwitchedOff)
{
    Play({3, 1, -2});
    ASSERT_TRUE(WaitForText("+3"));
    abacus->PowerOff();
    ASSERT_TRUE(WaitFor("Numpad"));
    // One more frame lets the watcher note the closing "=" before the list is compared.
    Step();
    EXPECT_THAT(Names(numbers), ElementsAre("+3", "+1", "-2", "="));
}

} // namespace
