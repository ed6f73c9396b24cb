#pragma once

#include "app/roles/ICallback.h"
#include "engine/core/Singleton.h"
#include "exercises/rounds/RoundContracts.h"
#include "exercises/shelf/ShelfRoles.h"

#include <QVector2D>

/// Guess the number: the abacus shows one for a moment and the pupil types it, as often as the game's time allows.
class GuessNumber : public Component,
                    public Singleton<GuessNumber>,
                    public IShelfGame,
                    public IGameStarter,
                    public IReusable,
                    public ICallback
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Reaction { Angry, Happy, Dance };

    /// `capacity` digits out of `digits`. It differs from `previous` unless no other number is possible.
    static int Draw(const std::vector<int>& digits, int capacity, int previous);
    static Reaction ReactionTo(int correct, int incorrect, int capacity, float seconds);

    GameChoice Choose(GameType gameType) override;
    void Init();
    void OnStartGame(GameType gameType, std::shared_ptr<IGame> strategy, INumpadInput* numpadInput,
                     ReturnAction onReturn) override;

    void Preset(const GameArgs& args) override;
    void Reuse() override { Preset(GameArgs(reusableArgs)); }
    void NextGame() override;
    void Finish(QVector2D) override {}
    void Notify(bool isOk, CallbackAction action) override;

    void OnSubmitAnswer(const QString& answer);
    /// The pupil leaves, or the game has ended.
    void OnGameQuit();

    int ShownNumber() const { return abacus; }

protected:
    void OnFrame() override;

private:
    struct Args
    {
        std::shared_ptr<IGame> game;
        INumpadInput* input = nullptr;
    };

    void PrepareGame(INumpadInput* input);
    void EndGame();
    void React() const;

    GameArgs reusableArgs;
    std::shared_ptr<IGame> game;
    ReturnAction returnAction;
    float gameTime = 0;
    float showTime = 0;
    bool gameRunning = false;
    float timer = 0;
    /// The number shown now, kept from game to game.
    int abacus = 0;
    int correctAnswers = 0;
    int incorrectAnswers = 0;
    RoutineHandle showNumberCrt;
};
