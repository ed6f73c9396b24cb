/*
 * Advances the whole engine by one frame in a fixed order: time and input, starts and fixed steps,
 * then posted actions and per-frame work, and last the late phase, scene loads and destruction.
 * Other threads hand in work through Post, which waits in a locked list until the next RunPosted.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Guarded.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/routines/RoutineState.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

#include <thread>

namespace {

const std::thread::id MainThread = std::this_thread::get_id();

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

void RunPosted()
{
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(postedMutex);
        // Swapping frees the lock before anything runs, so an action may itself call Post; what it
        // posts waits for the next frame.
        actions.swap(posted);
    }
    for (const auto& action : actions)
        Guarded(action);
}

void RunFixedSteps()
{
    static double steppedTo = 0;
    // Catches up in whole steps and carries the rest over: with a delta of 0.02, a frame at 0.05
    // runs two steps and leaves 0.01.
    while (steppedTo + Time::FixedDelta <= Time::Now()) {
        steppedTo += Time::FixedDelta;
        Lifecycle::FixedStep();
        RoutineState::RunPhase(FramePhase::FixedStep);
    }
}

} // namespace

void FrameLoop::Step(double realSeconds)
{
    Time::Advance(realSeconds);
    Input::BeginFrame();
    Lifecycle::Start();
    RunFixedSteps();

    RunPosted();
    Lifecycle::Frame();
    RoutineState::RunPhase(FramePhase::Frame);
    Tween::StepAll();
    Guarded([] { OnFrame().Raise(); });

    Lifecycle::LateFrame();
    RoutineState::RunPhase(FramePhase::EndOfFrame);
    Scenes::FinishLoads();
    // Comes last, so components marked during the frame still exist in all its earlier phases.
    Lifecycle::DestroyPending();
}

Event<>& FrameLoop::OnFrame()
{
    static Event<> event;
    return event;
}

bool FrameLoop::IsMainThread()
{
    return std::this_thread::get_id() == MainThread;
}

void FrameLoop::Post(std::function<void()> action)
{
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}
