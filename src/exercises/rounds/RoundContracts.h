#pragma once

#include "engine/core/Callback.h"
#include "net/records/GameType.h"

#include <QVector2D>

#include <any>

class INumpadInput;

// An exercise is made of four roles: a starter runs a set, a host plays one exercise of it on the screen, a strategy
// says what an answer means, and an input (INumpadInput) takes the answer.

/// One of the structs that a host and its strategies have agreed on, such as `FlashInit`.
/// `std::any_cast` throws when a strategy is given to a host of another family.
using GameArgs = std::any;

/// Gets the right answers and the seconds used of a finished set, or (0, 0) where there is nothing to report.
using ReturnAction = Callback<QVector2D>;

/// The strategy of a game mode. A new one is made for every set.
class IGame
{
public:
    virtual ~IGame() = default;

    virtual GameType GetGameType() const = 0;
    /// At the start of every exercise, replays too.
    virtual void Init(const GameArgs& args) = 0;
    /// The exercise was closed: leads back to where the mode started.
    virtual void OnInterrupt() = 0;
    /// Judges the answer, and adds every follow-up that it starts to the host's `ActiveCallbacks`.
    virtual void ConfirmAnswer(const GameArgs& args) = 0;
    /// No follow-up is pending any more. `gameCount` is the exercises left; true when the set is over.
    virtual bool RestConfirmAnswer(int& gameCount) = 0;
};

/// The host, as its starter and its strategy see it.
class IReusable
{
public:
    virtual ~IReusable() = default;

    virtual void Preset(const GameArgs& args) = 0;
    /// Plays the same exercise again.
    virtual void Reuse() = 0;
    virtual void NextGame() = 0;
    /// Runs the starter's return action, once.
    virtual void Finish(QVector2D gameStat) = 0;
};

class IGameStarter
{
public:
    virtual ~IGameStarter() = default;

    virtual void OnStartGame(GameType gameType, std::shared_ptr<IGame> game, INumpadInput* numpadInput,
                             ReturnAction returnAction) = 0;
};
