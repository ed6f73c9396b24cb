/*
 * Checks that ActiveCallbacks counts the follow-ups still awaited and that Reset makes it forget
 * those of an earlier exercise.
 */
#include "exercises/rounds/ActiveCallbacks.h"
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

TEST(ActiveCallbacks, WaitsForEveryFollowUpOfThisExerciseOnly)
{
    using enum CallbackAction;
    ActiveCallbacks callbacks;
    callbacks.Add(Animation);
    FrameLoop::Step(0.1);
    callbacks.Reset();
    // Start alone does not count as something to wait for.
    callbacks.Add(Start);
    EXPECT_FALSE(callbacks.IsNotEmpty());
    EXPECT_FALSE(callbacks.Finish(Animation)) << "left over from the exercise before";

    // Two of a kind are counted, so one Finish is not enough.
    callbacks.Add(Animation);
    callbacks.Add(Animation);
    EXPECT_TRUE(callbacks.Finish(Animation));
    EXPECT_TRUE(callbacks.IsNotEmpty());
    EXPECT_TRUE(callbacks.Finish(Animation));
    EXPECT_FALSE(callbacks.IsNotEmpty());
}
