/*
 * Asks ShelfAccess about seven shelf positions for teachers, guests, graduates and learners at
 * different topics, and compares the answers as one string, so that a failure shows the whole
 * shelf at once.
 */
#include "exercises/shelf/GameSelection.h"

#include <gtest/gtest.h>

TEST(ShelfAccess, OpensTheGamesOfTheUsersLevel)
{
    // One letter for each position: plus and minus, plus, minus, multiplication, guess, olympiad, map.
    const std::pair<ShelfAccess, std::string> cases[]{
        {{.isTeacher = true, .isOlympicAvailable = true}, "yyyyy-y"},
        {{.isGuest = true, .isOldApi = true}, "yyyyy-y"},
        {{.isGuest = true}, "yyyyy-y"},
        {{.isGraduate = true, .isOldApi = true}, "yyyyy-y"},
        {{.isGraduate = true}, "yyyyyyy"},
        {{.maxTopicId = -1}, "----y-y"},
        {{.isOlympicAvailable = true, .maxTopicId = 11}, "y---yyy"},
        {{.maxTopicId = 11, .maxHomeworkId = 12}, "yyy-y-y"},
        {{.maxTopicId = 12, .maxHomeworkId = 2}, "yyy-y-y"},
        {{.maxTopicId = 12, .maxHomeworkId = 3}, "y---y-y"},
        {{.maxTopicId = 52}, "yyy-y-y"},
        {{.maxTopicId = 53}, "yyyyy-y"},
    };
    // Fields that a row leaves out keep their defaults. Neighbouring rows mark the limits: topic
    // 52 keeps multiplication shut and 53 opens it; at topic 12, homework 2 opens plus and minus
    // but 3 does not.
    for (const auto& [access, expected] : cases) {
        std::string open;
        for (int position = 0; position < 7; ++position)
            open += access.Allows(position) ? 'y' : '-';
        EXPECT_EQ(open, expected) << "topic " << access.maxTopicId << ", homework " << access.maxHomeworkId;
    }
}
