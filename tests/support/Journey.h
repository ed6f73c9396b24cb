#pragma once

#include "editions/Editions.h"
#include "engine/core/Event.h"
#include "standin/school/School.h"
#include "tests/support/Player.h"
#include "tests/support/Sandbox.h"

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
    /// It ends with Quit, unless it calls Kill or KillAfter. Call this before School() or Start(). With `disk`, the
    /// run's data and cache folders lie on a full or read-only disk, which ends with it.
    void InEarlierRun(const std::function<void()>& run, std::optional<Sandbox::Disk> disk = {});
    /// Ends an earlier run like a power cut.
    [[noreturn]] static void Kill();
    /// Has the system kill an earlier run once `delay` of real time has passed, at whatever it is doing by then. From
    /// now on a failure ends the run at once, as it would be lost with the process.
    static void KillAfter(std::chrono::microseconds delay);

    /// Started on first use.
    Standin::School& School();

    /// A Monday morning, local time. Advancing it before Start moves the application's calendar too.
    Standin::ManualClock clock{QDateTime({2026, 3, 16}, {10, 0})};
    /// Raised in each step, after the clock has moved, for more stand-ins to poll.
    Event<> onStep;
    /// How many of the application's pending requests other stand-ins keep unanswered on purpose.
    std::function<int()> heldElsewhere = [] { return 0; };
    /// More texts that no file of the application may hold, besides the demo passwords, the settings' passwords and
    /// the school's tokens, for which every journey looks once it is over.
    QStringList secrets;

protected:
    Journey();
    ~Journey() override;

private:
    void WaitForReplies();
    void ExpectNoSecretsStored();

    std::unique_ptr<Standin::School> _school;
    std::unique_ptr<Application> _application;
    int _earlierRuns = 0;
    bool _stalled = false;
};
