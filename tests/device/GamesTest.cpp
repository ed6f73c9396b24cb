/*
 * Checks how exercises become the steps and options sent to devices: what number is expected at
 * each step and how long it may take. Lessons, games and homework go through the step lists, tasks
 * through their own preparation. The helpers pull one field out of all steps so that whole columns
 * can be compared.
 */
#include "device/games/EKInput.h"
#include "device/games/StepLists.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

template <class Field>
std::vector<qint64> Each(const std::vector<GameStep>& steps, Field field)
{
    std::vector<qint64> values;
    for (const GameStep& step : steps)
        values.push_back(step.*field);
    return values;
}

std::vector<qint64> Targets(const std::vector<GameStep>& steps)
{
    return Each(steps, &GameStep::tgtNumber);
}

// There are three numbers but only two multipliers, so the last number goes by a multiplier of 1.
TaskGame TaskOf(bool inMind)
{
    TaskGame game = EKInput::CreateTask(GameType::Dad, 4, 1000.7f, 500, false, inMind, {"+5", "-3", "+4"}, {});
    game.timeoutsMultipliers = {1, 2};
    return game;
}

} // namespace

TEST(StepLists, ALessonHasStepsOnlyWhereTheStudentAnswers)
{
    using enum LessonExercise::Kind;
    // The first exercise yields no steps but still uses up index 0. An abacus exercise opens with
    // a step for 0 and then asks for running sums, 3 and 7; the one for the mind asks only for its
    // total, 1. The last one carries the flag, so its first number takes the place of the opening
    // step. Times are cut to whole seconds, 5.9 to 5000 ms, and the 900 of a single item is not
    // used.
    const auto [steps, firstSteps] = StepLists::FromLesson(
        {{None, {"+1"}}, {Abacus, {"+3", "4:900"}, 5.9f}, {Mind, {"+2", "-1"}, 70.2f}, {Abacus, {"3", "+4"}, 1, true}});

    EXPECT_THAT(Targets(steps), ElementsAre(0, 3, 7, 0, 1, 3, 7));
    EXPECT_THAT(Each(steps, &GameStep::inLessonIndex), ElementsAre(-1, 0, 1, -1, 0, -1, 0));
    EXPECT_THAT(Each(steps, &GameStep::time), ElementsAre(5000, 5000, 5000, 70000, 70000, 1000, 1000));
    EXPECT_THAT(Each(steps, &GameStep::isLastStep), ElementsAre(0, 0, 1, 0, 1, 0, 1));
    EXPECT_EQ(firstSteps, (std::map<int, int>{{1, 0}, {2, 3}, {3, 5}}));
}

TEST(StepLists, GamesAndHomeworkAskForRunningSumsOrForTheTotal)
{
    // The first flag chooses running sums over the total, and the second gives the numbers as they
    // are.
    EXPECT_THAT(Targets(StepLists::FromNumbers({2, 3, 4}, 1.5f, true, false)), ElementsAre(2, 5, 9));
    EXPECT_THAT(Targets(StepLists::FromNumbers({2, 3, 4}, 1.5f, false, false)), ElementsAre(9));
    EXPECT_THAT(Targets(StepLists::FromNumbers({2, 3, 4}, 1.5f, false, true)), ElementsAre(2, 3, 4));

    const auto homework = GameSequence::FromItemsMs({"5:1500", "-3"}, 1000);
    EXPECT_THAT(Targets(StepLists::FromHomework(homework, true, false)), ElementsAre(5, 2));
    EXPECT_THAT(Each(StepLists::FromHomework(homework, true, false), &GameStep::time), ElementsAre(1500, 1000));
    EXPECT_THAT(Each(StepLists::FromHomework(homework, true, true), &GameStep::time), ElementsAre(2500, 2500));
    EXPECT_THAT(Each(StepLists::FromHomework(homework, false, false), &GameStep::time), ElementsAre(4000));
}

TEST(TaskGame, DevicesGetRunningSumsAndATimeForAllOfThem)
{
    const TestTaskOptions options = TaskOf(false).PrepareForDevices();
    EXPECT_THAT(options.sequence, ElementsAre(5, 2, 6));
    // The check time is multiplied and the hint time is not: 1000 * (1 + 2 + 1) + 3 * 500 = 5500.
    EXPECT_EQ(options.endTime - options.startTime, 5500U);
    EXPECT_EQ(options.timeoutCheck, 1000);
}

TEST(TaskGame, ATaskForTheMindIsOneItemWithTheWholeTime)
{
    const TestTaskOptions options = TaskOf(true).PrepareForDevices();
    EXPECT_THAT(options.sequence, ElementsAre(6));
    EXPECT_EQ(options.timeoutCheck, 5500);
    EXPECT_EQ(options.timeoutHint, 0);

    TaskGame slow = TaskOf(true);
    // The whole time would be 20000 * 4 + 1500 = 81500, more than 16 bits hold, so it stops at the
    // largest value.
    slow.timeoutCheck = 20000;
    EXPECT_EQ(slow.PrepareForDevices().timeoutCheck, 65535) << "not wrapped round to a few seconds";
}

TEST(TaskGame, AMultiplicationAsksForItsProducts)
{
    // Factors are taken in pairs, 3 * 4 and 2 * 5. The sequence passed in is empty and ends up
    // holding the signed products.
    TaskGame game = EKInput::CreateTask(GameType::Mult, 4, 1000, 0, true, true, {}, GameSequence({3, 4, 2, 5}, 0));
    EXPECT_THAT(game.PrepareForDevices().sequence, ElementsAre(12, 10));
    EXPECT_EQ(game.sequence, QStringList({"+12", "+10"}));
}
