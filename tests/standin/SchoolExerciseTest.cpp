/*
 * Generates arithmetic exercises and checks them with a second, independent model of the beads.
 * TaughtIn looks up the topic of a single move in the written curriculum, Pupil plays whole
 * numbers digit by digit and records the topics they needed, and FaultOf combines both into a
 * verdict, empty when the exercise is right. The sweeps run FaultOf over many combinations for
 * each game, while the plain tests look at the bead rules, the base and the variety.
 */
#include "standin/school/exercises/Exercise.h"

#include <gmock/gmock.h>

namespace Standin {
namespace {

using Game = Exercise::Game;
using Shape = Exercise::Shape;

/// The school's curriculum, written out, to hold the bead arithmetic against.
const char* const Curriculum[BeadRules::TopicCount] = {
    "0+1 1-1 2-1 3-1 4-1 6-1 7-1 8-1 9-1 1+1 0+2 2-2 3-2 4-2 7-2 8-2 9-2",
    "2+1 1+2 0+3 3-3 4-3 8-3 9-3",
    "3+1 2+2 1+3 0+4 4-4 9-4",
    "5+1 6+1 7+1 8+1 5+2 6+2 7+2 5+3 6+3 5+4 0+5 1+5 2+5 3+5 4+5 5-5 6-5 7-5 8-5 9-5",
    "0+6 1+6 2+6 3+6 6-6 7-6 8-6 9-6",
    "0+7 1+7 2+7 7-7 8-7 9-7",
    "0+8 1+8 8-8 9-8",
    "0+9 9-9",
    "1+4 2+4 3+4 4+4 5-4 6-4 7-4 8-4",
    "2+3 3+3 4+3 5-3 6-3 7-3",
    "3+2 4+2 5-2 6-2",
    "4+1 5-1",
    "1+9 2+9 3+9 4+9 6+9 7+9 8+9 9+9 0-9 1-9 2-9 3-9 5-9 6-9 7-9 8-9",
    "2+8 3+8 4+8 7+8 8+8 9+8 0-8 1-8 2-8 5-8 6-8 7-8",
    "3+7 4+7 8+7 9+7 0-7 1-7 5-7 6-7",
    "4+6 9+6 0-6 5-6",
    "5+5 6+5 7+5 8+5 9+5 0-5 1-5 2-5 3-5 4-5",
    "6+4 7+4 8+4 9+4 0-4 1-4 2-4 3-4",
    "7+3 8+3 9+3 0-3 1-3 2-3",
    "8+2 9+2 0-2 1-2",
    "9+1 0-1",
    "5+6 6+6 7+6 8+6 1-6 2-6 3-6 4-6",
    "5+7 6+7 7+7 2-7 3-7 4-7",
    "5+8 6+8 3-8 4-8",
    "5+9 4-9",
};

int TaughtIn(int digit, int change)
{
    // Spells the move as the curriculum does, so 4 and +1 become "4+1", found in the row with
    // index 11. The change must lie within 1 to 9 either way, since it gets a single character.
    const char move[] = {char('0' + digit), change < 0 ? '-' : '+', char('0' + std::abs(change)), 0};
    // The distance from the start of the table is the topic. A move that no row lists gives
    // TopicCount.
    return int(std::ranges::find_if(Curriculum, [&](const char* moves) { return std::strstr(moves, move); }) -
               Curriculum);
}

/// Plays numbers on rods of its own and notes what they took.
struct Pupil
{
    std::array<int, 10> rods{};
    int highestDigitTopic = 0;
    int highestCarryTopic = 0;

    BeadRules::Topics Play(int number)
    {
        BeadRules::Topics used;
        const std::string digits = std::to_string(std::abs(number));
        size_t rod = digits.size();
        // Digits are played from the highest place down, with rod 0 holding the units. The
        // returned set has the topics of the digits themselves; carries count towards
        // highestCarryTopic alone.
        for (const char digit : digits) {
            const int change = (digit - '0') * (number < 0 ? -1 : 1);
            if (--rod; change != 0) {
                used.set(TaughtIn(rods[rod], change));
                Move(rod, change, highestDigitTopic);
            }
        }
        return used;
    }

    void Move(size_t rod, int change, int& highest)
    {
        // Looked up before the rod changes, because the topic depends on the digit shown
        // beforehand. at() throws when a carry runs past the tenth rod.
        highest = std::max(highest, TaughtIn(rods.at(rod), change));
        const int sum = rods[rod] + change;
        // With 47 on the rods, adding 5 makes 12 on the units: the rod keeps 2 and 1 is carried,
        // so the next rod plays 4+1 and the rods read 52. Going below zero works the same way, as
        // 3 - 5 leaves 8 and borrows 1.
        rods[rod] = (sum + 10) % 10;
        if (sum != rods[rod])
            Move(rod + 1, sum < 0 ? -1 : 1, highestCarryTopic);
    }
};

bool HasShape(int number, Shape shape)
{
    const std::string digits = std::to_string(std::abs(number));
    if (shape == Shape::Symmetric)
        return digits == std::string(digits.size(), digits.front());
    // What remains is the round shape: a single digit passes, and a longer number has to end in 0.
    return shape == Shape::Any || digits.size() == 1 || digits.back() == '0';
}

/// What is wrong with the numbers, or nothing.
std::string FaultOf(const Exercise& asked, const std::vector<int>& numbers)
{
    if (std::ssize(numbers) != asked.count)
        return "count";
    // In these cases the first number sets up the beads, so it may be wider than asked and is
    // excused from the shape.
    const bool opensWithStart = asked.game == Game::Minus || asked.base != 0;
    Pupil pupil;
    BeadRules::Topics seen;
    int total = 0, practised = 0, misshapen = 0;
    for (int i = 0; i < asked.count; ++i) {
        const int number = numbers[i];
        const int width = int(std::to_string(std::abs(number)).size());
        const bool isStart = i == 0 && opensWithStart;
        if (number == 0 || (isStart ? width < asked.digits : width != asked.digits))
            return "digits";
        // Has to come before the number is played: a total below zero would borrow through rod
        // after rod until at() throws.
        if ((total += number) < 0)
            return "negative total";
        // Taking back the number just played, such as 7 and then -7, would train nothing.
        if (i > 0 && number == -numbers[i - 1])
            return "undone step";
        if (i > 0 && asked.game != Game::PlusMinus && (number > 0) != (asked.game == Game::Plus))
            return "sign";
        misshapen += !isStart && !HasShape(number, asked.shape);
        const BeadRules::Topics used = pupil.Play(number) & asked.topics;
        practised += used.any();
        seen |= used;
    }

    // A base, or carries that never come back, set the rods apart, and then no symmetric number may fit.
    const bool rodsDrift = asked.shape == Shape::Symmetric && (asked.base != 0 || asked.game != Game::PlusMinus);
    // An exercise of 12 numbers whose rods drift may hold 3 misshapen ones, while otherwise a
    // single one is a fault.
    if (misshapen > (rodsDrift ? asked.count / 4 : 0))
        return "shape";
    // The index of the highest topic asked for: 1 << 24 has a bit width of 25, giving 24. At least
    // one topic must be set, or this is -1 and the check below fails whatever was played.
    const int highest = int(std::bit_width(asked.topics.to_ulong())) - 1;
    // Carries are held to the limit in the mixed game alone; with plus or minus only, they may
    // need a later topic.
    if (pupil.highestDigitTopic > highest || (asked.game == Game::PlusMinus && pupil.highestCarryTopic > highest))
        return "beyond the topic";
    // The rarest topics need two steps between their own, so short exercises cannot always round up.
    if (practised < (asked.count - (opensWithStart ? 1 : 0)) / 3)
        return "too little practice";
    // Below 30 numbers an exercise may leave out some of several topics.
    return asked.count >= 30 && seen != asked.topics ? "a topic is missing" : "";
}

class SchoolExerciseSweep : public testing::TestWithParam<Game>
{
protected:
    // The games with a single sign begin at a later topic than the mixed one.
    int Lowest() const { return GetParam() == Game::PlusMinus ? 0 : BeadRules::FirstFriendTopic; }

    void Check(Exercise exercise)
    {
        exercise.game = GetParam();
        exercise.random = random() % 2 == 0;
        const std::vector<int> numbers = Generate(exercise, random);
        EXPECT_EQ(FaultOf(exercise, numbers), "") << "topics " << exercise.topics << ", shape " << int(exercise.shape)
                                                  << ": " << testing::PrintToString(numbers);
    }

    // A fixed seed, fresh for each test, makes a failing exercise come back on the next run.
    std::mt19937 random{7};
};

TEST_P(SchoolExerciseSweep, EveryTopicWidthAndLength)
{
    for (int topic = Lowest(); topic < BeadRules::TopicCount; ++topic) {
        for (int digits = 1; digits <= Exercise::MostDigits; ++digits) {
            for (const int count : {1, 2, 3, 4, 5, 7, 10, 30, 200})
                Check({.topics = 1UL << topic, .digits = digits, .count = count});
        }
    }
}

TEST_P(SchoolExerciseSweep, EveryOption)
{
    for (int topic = Lowest(); topic < BeadRules::TopicCount; ++topic) {
        for (const Shape shape : {Shape::Any, Shape::Symmetric, Shape::Round}) {
            for (const int base : {0, 50, 100}) {
                for (int digits = 1; digits <= 4; ++digits)
                    Check({.topics = 1UL << topic, .digits = digits, .count = 12, .shape = shape, .base = base});
            }
        }
    }
}

TEST_P(SchoolExerciseSweep, SeveralTopicsAllOccur)
{
    for (int round = 0; round < 200; ++round) {
        // 30 is the smallest count at which FaultOf insists on seeing every topic. The four picks
        // below may coincide, so an exercise has between one and four topics.
        Exercise exercise{.digits = 1 + round % 3, .count = 30};
        for (int pick = 0; pick < 4; ++pick)
            exercise.topics.set(Lowest() + random() % (BeadRules::TopicCount - Lowest()));
        Check(exercise);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, SchoolExerciseSweep, testing::Values(Game::PlusMinus, Game::Plus, Game::Minus));

TEST(SchoolExercise, BeadRulesMatchTheCurriculum)
{
    for (int digit = 0; digit <= 9; ++digit) {
        for (int size = 1; size <= 9; ++size) {
            for (const int change : {size, -size})
                EXPECT_EQ(BeadRules::TopicOfMove(digit, change), TaughtIn(digit, change)) << digit << ' ' << change;
        }
    }
}

TEST(SchoolExercise, BaseOpensTheExerciseAndIsCrossed)
{
    std::mt19937 random(3);
    for (const int base : {50, 100}) {
        const std::vector<int> numbers = Generate({.topics = 1UL << 24, .count = 20, .base = base}, random);
        std::vector<int> totals;
        std::partial_sum(numbers.begin(), numbers.end(), std::back_inserter(totals));
        EXPECT_EQ(numbers.front(), base);
        // The running totals must lie on both sides of the base, so an exercise that stays above
        // it fails.
        EXPECT_THAT(totals, testing::AllOf(testing::Contains(testing::Lt(base)), testing::Contains(testing::Gt(base))));
        EXPECT_EQ(Generate({.game = Game::Minus, .count = 20, .base = base}, random).front() % base, 0);
    }
}

TEST(SchoolExercise, EvenTheNarrowestTopicsVary)
{
    std::mt19937 random(5);
    for (int topic = 0; topic < BeadRules::TopicCount; ++topic) {
        std::set<std::vector<int>> different;
        for (int round = 0; round < 30; ++round)
            different.insert(Generate({.topics = 1UL << topic, .count = 5}, random));
        // S2 has two exercises of each length that take no step back.
        EXPECT_GE(different.size(), topic == 0 ? 2U : 5U) << "topic " << topic;
    }
}

} // namespace
} // namespace Standin
