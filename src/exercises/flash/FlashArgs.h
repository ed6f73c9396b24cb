#pragma once

#include "exercises/rounds/RoundContracts.h"

#include <QPointer>

class BoardController;
class Field;
class GameSettings;
class Replay;

/// What the flash game panel is given for each exercise.
struct FlashPreset
{
    std::shared_ptr<IGame> game;
    INumpadInput* numpadInput = nullptr;
    std::vector<int> sequence;
    GameType gameType = GameType::PlusMinus;
    /// Seconds for each number.
    float delay = 0;
    /// A wrong answer plays the same sequence again.
    bool repeat = true;
    bool oneString = false;
    /// False for another try.
    bool isNew = true;
    /// Exercises left, this one included.
    int gameCount = 1;
    QString date;
    int calculate = 0;
    ReturnAction returnAction;
};

/// What the panel tells its strategy. The host also holds the follow-ups, the repeat sign and the another-try panel.
struct FlashInit
{
    Replay* host = nullptr;
    QPointer<GameSettings> gameSettings;
    std::vector<int> sequence;
    GameType gameType = GameType::PlusMinus;
    float delay = 0;
    bool repeat = true;
    bool oneString = false;
    QString date;
    QPointer<BoardController> boardCtrl;
    QPointer<Field> answerInput;
};

struct FlashAnswer
{
    int correctAnswer = 0;
    /// When the numbers began: real time for the olympiad, game time otherwise.
    double startTime = 0;
};
