#pragma once

#include "net/records/GameType.h"

#include <optional>
#include <vector>

// What the session needs of the games. Each is found through `Singleton` and may be absent.

/// The shelf of game props in the room.
class IGameShelf
{
public:
    virtual ~IGameShelf() = default;

    virtual void GoHomework(bool init) = 0;
    virtual void GoStandardGames() = 0;
    /// Makes the props' availability follow the session's limits.
    virtual void ToggleStandard() = 0;
};

class ITopicChooser
{
public:
    virtual ~ITopicChooser() = default;

    /// `preset` is the highest open topic id.
    virtual void UpdateThemes(int preset) = 0;
};

class IExerciseMenu
{
public:
    virtual ~IExerciseMenu() = default;

    virtual void OnHomeworkLoad() = 0;
};

/// The panel of the flash games.
class IFlashGame
{
public:
    virtual ~IFlashGame() = default;

    /// False, and nothing happens, when the panel is not active.
    virtual bool CloseIfActive() = 0;
    virtual std::vector<int> PlayedSequence() const = 0;
};

class IMultiplyGame
{
public:
    virtual ~IMultiplyGame() = default;

    /// False, and nothing happens, when the panel is not active.
    virtual bool QuitIfActive() = 0;
};

/// The audio controller.
class IDictation
{
public:
    virtual ~IDictation() = default;

    virtual void SetListener(bool isEnabled) = 0;
    virtual void StopDictation() = 0;
};

/// The homework controller.
class IHomeworkProgress
{
public:
    virtual ~IHomeworkProgress() = default;

    virtual int GetLastCyclesCount() const = 0;
    virtual GameType GetCurrentGameType() const = 0;
};

/// The day's local answer counters.
class IDailyCounters
{
public:
    virtual ~IDailyCounters() = default;

    /// Rebuilds the storage keys for these settings with both checks, loads their counts and saves them again.
    virtual void BeginGame(const QString& userName, int calculate, int gameType, int digits, float speed) = 0;
    /// Counts the answer, then saves the counts and the list of keys.
    virtual void CountAnswer(bool isCorrect) = 0;
};

/// The old server's automatic homework panel, which remembers the set that was played last.
class IAutoHomeworkMemory
{
public:
    struct Set
    {
        GameType gameType;
        int digits;
    };

    virtual ~IAutoHomeworkMemory() = default;

    virtual std::optional<Set> SavedAutoHomework() const = 0;
};
