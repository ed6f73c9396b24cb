/*
 * Holds the fixed table of olympiad levels and turns one set of a level into a homework
 * description. Level hands out a shared entry, Describe combines the set's topics with the pace of
 * the whole level, and GamesFrom counts what is left to play.
 */
#include "exercises/olympiad/OlympicSettings.h"

#include "net/topics/KelintaUtility.h"

#include <numeric>

const OlympicSettings& OlympicSettings::Level(int olympicId)
{
    // Topics 0-7 are the simple ones, 8-11 the brothers, 12-20 the friends, and 21-24 friends with brothers.
    static const std::vector<ThemedGame> all{{3, 20, {11}}, {3, 22, {21}}, {4, 24, {21, 22, 23}}};
    // The entry's place is the olympiad id. Levels 0, 4 and 5 share the same sets and differ only
    // in actions, capacity and speed.
    static const std::array<OlympicSettings, 6> levels{{
        {.games = all, .actions = 10, .capacity = 2, .speed = 1.2f},
        {.games = {{3, 3, {}}, {3, 5, {4}}, {4, 7, {5, 6}}}, .actions = 5, .capacity = 1, .speed = 2.0f},
        {.games = {{3, 9, {8}}, {3, 11, {10}}, {4, 11, {8, 9, 10}}}, .actions = 6, .capacity = 1, .speed = 1.8f},
        {.games = {{3, 14, {12, 13}}, {3, 17, {15, 16}}, {4, 20, {18, 19}}},
         .actions = 7,
         .capacity = 1,
         .speed = 1.6f},
        {.games = all, .actions = 7, .capacity = 2, .speed = 2.0f},
        {.games = all, .actions = 7, .capacity = 3, .speed = 2.5f},
    }};
    // Throws for an id outside 0 to 5. The table is static, so the reference stays valid.
    return levels.at(olympicId);
}

ManualHomeworkResponse OlympicSettings::Describe(int index) const
{
    const ThemedGame& set = games.at(index);
    ManualHomeworkResponse description;
    // Must be sized before the flags are set, since `at` throws beyond the end. The set {3, 11,
    // {10}} switches on topics 11 and 10.
    description.topic.resize(KelintaUtility::GetTopicSize(gameType));
    description.topic.at(set.themeId) = 1;
    for (const int id : set.improvedIds)
        description.topic.at(id) = 1;

    description.gameType = gameType;
    description.actions = actions;
    description.speed = speed;
    description.oneString = oneString;
    description.digits = capacity;
    description.repeat = int(repeat);
    description.game_count = set.gameCount;
    description.calculate = 1;
    return description;
}

int OlympicSettings::GamesFrom(int index) const
{
    // Includes the set at `index` itself: for level 0, index 0 gives 3 + 3 + 4 = 10 and index 1
    // gives 7.
    return std::transform_reduce(games.begin() + index, games.end(), 0, std::plus(),
                                 std::mem_fn(&ThemedGame::gameCount));
}
