#pragma once

#include "device/protocol/TestTaskOptions.h"
#include "net/exercise/GameSequence.h"

/// A whole task, which devices are given in one piece and run by themselves. Times are milliseconds.
struct TaskGame
{
    explicit TaskGame(float startDelaySeconds);
    TaskGame(std::optional<GameSequence> sequence, float startDelaySeconds);

    /// The longest time that a 16-bit field holds stands in for longer ones.
    static quint16 ToTimeout(float milliseconds);

    bool multiply() const { return gameType == GameType::Mult; }
    quint64 GetStartTime() const;
    GameSequence GetSequence() const;
    QStringList GetSequenceStrings() const;

    /// What the devices get. A multiplication's `sequence` becomes its products; a task for the mind is cut down to
    /// its result, and `timeoutCheck` becomes the time for all of it.
    TestTaskOptions PrepareForDevices();

    std::optional<GameSequence> rawSequence;
    /// Such as "+5" and "-3".
    QStringList sequence;
    /// For each item, times its multiplier.
    quint16 timeoutCheck = 0;
    std::vector<int> timeoutsMultipliers;
    quint16 timeoutHint = 0;
    /// Shown as one line.
    bool inString = false;
    bool inMind = false;
    quint32 testHash = 0;
    GameType gameType = GameType::PlusMinus;
    int abacus = 0;
    int factor = 0;
    /// How long each operation is shown.
    int speed = 0;
    quint64 startDelay = 0;

private:
    std::vector<int> Targets();
    float TimeBudget() const;
};
