#pragma once

#include "net/records/OldApiRecords.h"

/// One set of an olympiad.
struct ThemedGame
{
    int gameCount = 0;
    /// The set's topic, and further ones that are switched on.
    int themeId = 0;
    std::vector<int> improvedIds;
};

/// One level of the olympiad.
struct OlympicSettings
{
    /// Level 0 is the graduates'; 1 to 5 are simple, brothers, friends, friends with brothers, and that with three
    /// digits.
    static const OlympicSettings& Level(int olympicId);

    /// The set at `index`, in the form of a homework.
    ManualHomeworkResponse Describe(int index) const;
    /// The games of the sets from `index` on.
    int GamesFrom(int index) const;

    std::vector<ThemedGame> games;
    int actions = 0;
    int capacity = 1;
    float speed = 0;
    GameType gameType = GameType::PlusMinus;
    bool oneString = false;
    bool repeat = false;
};
