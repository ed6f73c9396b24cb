#pragma once

#include "net/records/GameType.h"

#include <functional>
#include <memory>

class IGame;
class IGameStarter;
class INumpadInput;

// What the shelf needs of the games and of its neighbours. Each may be absent.

/// Makes the round strategy of one set of exercises.
using GameFactory = std::function<std::shared_ptr<IGame>()>;

/// All that is needed to start a game.
struct GameChoice
{
    IGameStarter* starter = nullptr;
    GameType gameType = GameType::PlusMinus;
    GameFactory game;
    INumpadInput* numpadInput = nullptr;
};

/// The owner of the settings board, the answer board and the abacus.
class IGameArea
{
public:
    virtual ~IGameArea() = default;

    /// Clears the homework's values from the settings and gives them this type.
    virtual void PresetStandardGame(GameType gameType) = 0;
    virtual void ResetHints() = 0;
    virtual void GoSettings() = 0;
    /// Makes the abacus not controllable.
    virtual void LockAbacus() = 0;
    virtual void SetOneString(bool isOn) = 0;
};

/// Runs a game of the shelf: the exercise menu, the multiplication panel, the guess-number game, the olympiad.
class IShelfGame
{
public:
    virtual ~IShelfGame() = default;

    /// Its prop was picked. The last two set themselves up here; for the others the shelf has opened the menu.
    virtual GameChoice Choose(GameType gameType) = 0;
};

/// The day's answer counters.
class IShelfCounters
{
public:
    virtual ~IShelfCounters() = default;

    virtual void SetSaveKey(int calculate) = 0;
    /// Takes the game type and reloads only the day's counters.
    virtual void LoadDayOf(GameType gameType) = 0;
};

/// The homework controller, which takes the shelf over in homework mode.
class IShelfHomework
{
public:
    virtual ~IShelfHomework() = default;

    /// Makes this one, not the school room's, the homework controller.
    virtual void MakeInstance() = 0;
    virtual void Init(bool init) = 0;
};

class IBankScreen
{
public:
    virtual ~IBankScreen() = default;

    /// False, and nothing happens, when the bank is not open.
    virtual bool HideIfActive() = 0;
};

/// The lesson panel of the school edition.
class ILessonHome
{
public:
    virtual ~ILessonHome() = default;

    /// Moves the menu button back and shows all elements.
    virtual void ShowWholePanel() = 0;
};
