/*
 * Checks the coroutines, events and tweens that run on the frame loop: when they continue, when
 * they end and what they release. Routines belong to a host component and write numbers to a
 * trace, and the tests advance time in frames and compare the trace. Stopping, deactivating or
 * destroying the host ends its routines at a wait, and most of the edge cases come from doing so
 * in the middle of something.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class RoutineTest : public testing::Test
{
protected:
    SceneObject object = SceneObject::Create("Host");
    Component* host = object.AddComponent<Component>();
    std::vector<int> trace;
};

Task<int> Twice(int value, float after)
{
    // With `after` at 0 the task finishes without waiting, so its caller goes on in the same
    // frame.
    if (after > 0)
        co_await Seconds(after);
    co_return value * 2;
}

} // namespace

TEST_F(RoutineTest, BackToBackWaitsDoNotDrift)
{
    const RoutineHandle flashing = host->StartRoutine([]() -> Routine {
        for (int i = 0; i < 200; ++i) {
            co_await Seconds(0.25f);
            co_await Seconds(0.05f);
        }
    });
    while (flashing)
        Frames::Step();
    // 200 * (0.25 + 0.05) = 60 s. If the 400 waits were each rounded up to a whole frame, the
    // error would far exceed the one frame allowed.
    EXPECT_NEAR(Time::Now(), 60, Frames::Length);
}

TEST_F(RoutineTest, StartsAtOnceAndAwaitsTasksAndCallbacks)
{
    Callback<int> reply;
    host->StartRoutine([&]() -> Routine {
        int sum = 0;
        // So many tasks that finish at once would exhaust the stack if each continuation were
        // nested in the one before.
        for (int i = 0; i < 100'000; ++i)
            sum += co_await Twice(1, 0);
        trace.push_back(sum);
        trace.push_back(co_await Twice(4, 1));
        trace.push_back(co_await Await<int>([&](const Callback<int>& done) { done(5); }));
        trace.push_back(co_await Await<int>([&](const Callback<int>& done) { reply = done; }));
    });
    EXPECT_THAT(trace, ElementsAre(200'000));
    Frames::Run(1);
    reply(6);
    // A second call of the same callback has no effect, as the wait ended with the first.
    reply(7);
    EXPECT_THAT(trace, ElementsAre(200'000, 8, 5, 6));
}

TEST_F(RoutineTest, EndsAtItsNextWaitWhenStoppedFromInside)
{
    // Deleting the object has to come last, because the loop activates the same object again for
    // the next way.
    const std::function<void()> ways[] = {
        [&] { host->StopAllRoutines(); },
        [&] { object.SetActive(false); },
        [&] { delete object.Get(); },
    };
    for (const auto& stop : ways) {
        trace.clear();
        object.SetActive(true);
        host->StartRoutine([&]() -> Routine {
            const std::vector<int> local{1};
            co_await NextFrame();
            stop();
            // The routine runs on to its next wait even when its host has just been deleted, so
            // its locals must still be alive here.
            trace.push_back(local[0]);
            // Twice(1, 0) never waits by itself, yet awaiting it is where a stopped routine ends,
            // so no 2 is recorded.
            trace.push_back(co_await Twice(1, 0));
        });
        Frames::Run(1);
        EXPECT_THAT(trace, ElementsAre(1));
    }
}

TEST_F(RoutineTest, IsReleasedWithAHostDestroyedMidWait)
{
    const auto held = std::make_shared<int>();
    Action reply;
    host->StartRoutine([&, held]() -> Routine {
        co_await Await<>([&](const Action& done) { reply = done; });
        trace.push_back(1);
    });
    host->Invoke([&] { trace.push_back(2); }, 0.5f);

    object.Destroy();
    // Destruction is deferred to the frame, so the object still exists here.
    EXPECT_TRUE(object);
    Frames::Run(1);
    // The saved callback outlives the routine. Calling it must do nothing, and holding it must not
    // keep the captures alive, which is why `held` is back to one owner.
    reply();

    EXPECT_FALSE(object);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THAT(trace, ElementsAre());
}

TEST_F(RoutineTest, OnlyRealWaitsRunOutWhileTheGameIsPaused)
{
    Time::SetScale(0);
    host->Invoke([&] { trace.push_back(1); }, 0.5f);
    host->StartRoutine([&]() -> Routine {
        co_await RealSeconds(0.5f);
        trace.push_back(2);
        throw std::runtime_error("ends only this routine");
    });
    Frames::Run(1);
    Time::SetScale(1);
    Frames::Run(0.5);
    // Invoke counts game time, which stood still for the first second, so its 1 comes after the 2.
    // The exception did not stop the loop from running it.
    EXPECT_THAT(trace, ElementsAre(2, 1));
}

TEST_F(RoutineTest, EventHandlersMayChangeTheListWhileItIsRaised)
{
    auto event = std::make_unique<Event<int>>();
    const Lifetime first, second;
    auto third = std::make_unique<Lifetime>();
    event->Subscribe(first, [&](int value) {
        // The handler removes itself while it runs and still uses its captures afterwards, so the
        // event must keep it alive until it returns.
        event->Unsubscribe(first);
        event->Unsubscribe(second);
        event->Subscribe(host, [&] { event.reset(); });
        trace.push_back(value);
    });
    event->Subscribe(second, [&] { trace.push_back(-1); });
    event->Subscribe(*third, [&](int value) { trace.push_back(value * 10); });

    event->Raise(1);
    third.reset();
    event->Raise(2);

    // In the first raise the removed second handler is skipped, the one just added is not called
    // yet, and the third gives 10. By the second raise just the added handler is left, and it
    // destroys the event in the middle of the call.
    EXPECT_THAT(trace, ElementsAre(1, 10));
    EXPECT_EQ(event, nullptr);
}

TEST_F(RoutineTest, ATweenTakesOverItsPropertyAndEndsExactly)
{
    Tween::Property(object.Get(), "x", 100, 1).OnComplete({host, [&] { trace.push_back(1); }});
    Frames::Run(0.5);
    // The default easing slows towards the end: 1 - 0.5 * 0.5 = 0.75 of the way at half time.
    EXPECT_NEAR(object.LocalPosition().x(), 75, 0.01);

    Tween::Property(object.Get(), "x", 0, 1).Ease(QEasingCurve::Linear).OnComplete({host, [&] { trace.push_back(2); }});
    Frames::Run(0.5);
    // The new tween starts from the current 75, not from 100, and is halfway to 0. The one it
    // replaced never completes, so 1 is missing from the trace.
    EXPECT_NEAR(object.LocalPosition().x(), 37.5, 0.01);
    Frames::Run(0.5);
    EXPECT_EQ(object.LocalPosition().x(), 0);
    EXPECT_THAT(trace, ElementsAre(2));
}
