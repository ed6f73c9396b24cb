#pragma once

#include "editions/Editions.h"
#include "engine/core/Event.h"
#include "standin/school/School.h"
#include "tests/support/Player.h"

class Application;

/// Plays a whole edition on a fresh profile against the stand-ins, which follow the test's clock. That clock stands
/// still while a reply is on its way.
class Journey : public Player
{
public:
    using Player::Step;
    void Step() override;

    /// Opens the edition's window, in English, and runs its first frame.
    void Start(const Edition& edition, QSize windowSize = {1280, 720});
    /// Closes it as a user would. For another start, see InEarlierRun.
    void Quit();

    /// Plays `run` in a process of its own, on the same profile and school data, as a launch before this test's own.
    /// It ends with Quit, unless it calls Kill. Call this before School() or Start().
    void InEarlierRun(const std::function<void()>& run);
    /// Ends an earlier run like a power cut.
    [[noreturn]] static void Kill();

    /// Started on first use.
    Standin::School& School();

    /// A Monday morning, local time. Advancing it before Start moves the application's calendar too.
    Standin::ManualClock clock{QDateTime({2026, 3, 16}, {10, 0})};
    /// Raised in each step, after the clock has moved, for more stand-ins to poll.
    Event<> onStep;
    /// How many of the application's pending requests other stand-ins keep unanswered on purpose.
    std::function<int()> heldElsewhere = [] { return 0; };

protected:
    Journey();
    ~Journey() override;

private:
    void WaitForReplies();

    std::unique_ptr<Standin::School> _school;
    std::unique_ptr<Application> _application;
    int _earlierRuns = 0;
    bool _stalled = false;
};
