#pragma once

#include "device/games/StepLists.h"
#include "engine/core/Singleton.h"

// What the device link asks of the folders above it. Each role is found through `Singleton` and may be absent.

/// The lesson player.
class IDeviceLesson
{
public:
    virtual ~IDeviceLesson() = default;

    /// One for every state of the current lesson, in order.
    virtual std::vector<LessonExercise> LessonExercises() const = 0;
    virtual int CurrentLessonState() const = 0;
};

/// The school room's runner of homework.
class IDeviceHomework
{
public:
    virtual ~IDeviceHomework() = default;

    /// False when the student works in the mind.
    virtual bool IsAnsweredOnAbacus() const = 0;
};

/// The windows of the lesson panel, which also serve the games in the room.
class IDeviceWindows
{
public:
    virtual ~IDeviceWindows() = default;

    /// Asks the student to set `number` on the beads; 0 asks to clear them.
    virtual void SetNullifyNumber(int number) = 0;
    virtual void OpenNullifyWindow() = 0;
    /// Closed by its own button, the window comes back while the beads still show a number.
    virtual void CloseNulifyWindow(bool fromButton) = 0;
    virtual bool CheckNulifyWindow() const = 0;

    /// Shows or hides the shortcut buttons.
    virtual void SetActiveAllElements(bool shown) = 0;
    /// Opens the menu's window on the device picker.
    virtual void OpenAbacusPanel() = 0;
};

/// The wizard that brings a new device onto the home network.
class ISetupWizard
{
public:
    virtual ~ISetupWizard() = default;

    virtual void OpenSetupWizard() = 0;

    /// Does nothing in an edition without one.
    static void Open()
    {
        if (auto* wizard = Singleton<ISetupWizard>::I())
            wizard->OpenSetupWizard();
    }
};

/// The teacher's socket to the classroom server, which lives by the device manager's clock.
class IClassroomSocket
{
public:
    virtual ~IClassroomSocket() = default;

    virtual void KeepAlive() = 0;
    virtual void UpdateChannel() = 0;
    virtual void ForceCloseAsync() = 0;
};

/// The teacher's lesson runner.
class IClassroomLesson
{
public:
    virtual ~IClassroomLesson() = default;

    virtual bool IsClassroomLessonRunning() const = 0;
};

struct TaskGame;

/// The teacher's panel of live results.
class IClassResults
{
public:
    virtual ~IClassResults() = default;

    virtual void SetCurrentGame(const TaskGame& game) = 0;
};
