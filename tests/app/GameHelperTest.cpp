/*
 * Checks the highest level each exercise offers for a given topic, with rows picked next to the
 * steps of the tables.
 */
#include "app/scenes/GameHelper.h"

#include <gtest/gtest.h>

TEST(GameHelper, TopicsOpenLevelsAtTheirBoundaries)
{
    // The columns step independently: from topic 44 to 45 plus goes from 8 to 9 while minus stays
    // 8. Olympiad even falls, from 3 at topic 21 to 2 at 28.
    const struct
    {
        int topic, plusMinus, plus, minus, homework, olympiad;
    } cases[] = {
        {7, 7, 0, 0, 0, 0},      {12, 12, 0, 0, 0, 2},    {16, 13, 0, 0, 4, 2},    {21, 15, 0, 0, 9, 3},
        {28, 17, 1, 0, 12, 2},   {41, 21, 7, 7, 12, 2},   {44, 22, 8, 8, 12, 2},   {45, 23, 9, 8, 12, 3},
        {51, 24, 12, 11, 12, 3}, {53, 24, 12, 12, 12, 4}, {57, 24, 12, 12, 12, 5},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.topic);
        EXPECT_EQ(GameHelper::GetMaxPlusMinusId(row.topic), row.plusMinus);
        EXPECT_EQ(GameHelper::GetMaxPlusId(row.topic), row.plus);
        EXPECT_EQ(GameHelper::GetMaxMinusId(row.topic), row.minus);
        EXPECT_EQ(GameHelper::GetMaxHomeworkId(row.topic), row.homework);
        EXPECT_EQ(GameHelper::CalculateOlympicId(row.topic), row.olympiad);
    }
}
