#pragma once

#include "engine/core/Component.h"
#include "exercises/rounds/RoundContracts.h"
#include "exercises/shelf/ShelfRoles.h"

#include <QVector2D>

/// Drives the olympiad's series of sets, which the flash games' panels play, and reports its total.
class OlympicManager : public Component, public IShelfGame, public IGameStarter, public IReusable
{
    Q_OBJECT
    QML_ELEMENT

public:
    int OlympicId() const { return _olympicId; }

    GameChoice Choose(GameType gameType) override;
    void OnStartGame(GameType gameType, std::shared_ptr<IGame> strategy, INumpadInput* input, ReturnAction) override;

    /// Readies a new olympiad. The settings are always the room's, so `args` is not read.
    void Preset(const GameArgs& args) override;
    void Reuse() override { Preset({}); }
    void NextGame() override;
    /// The right answers and the seconds of all sets.
    void Finish(QVector2D gameStat) override;

private:
    void PrepareSet();
    void PlaySet();
    void ReturnFromSet(QVector2D gameStat);

    int _olympicId = 0;
    /// How many sets have been prepared.
    int levelCount = 0;
    std::shared_ptr<IGame> game;
    INumpadInput* numpadInput = nullptr;
    RoutineHandle _pause;
};
