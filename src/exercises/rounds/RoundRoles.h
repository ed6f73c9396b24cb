#pragma once

#include "net/records/GameType.h"

class ICallback;

// What the rounds and their settings need of their neighbours. Each may be absent.

/// The homework controller, as the old server's homework games see it.
class IHomeworkRounds
{
public:
    virtual ~IHomeworkRounds() = default;

    virtual void Init(bool init) = 0;
    /// `callbackObj` gets a DataSave notice.
    virtual void RegisterResult(GameType gameType, ICallback* callbackObj, int correctAnswer, int inputAnswer, int time,
                                int factor) = 0;
    virtual bool IsMandatory() const = 0;
    virtual void ContinueManualHomework() = 0;
    virtual void FinishAutoHomework() = 0;
    virtual void QuitHomework() = 0;
};

/// The multiplication panel, which shows the games left.
class IGameCountView
{
public:
    virtual ~IGameCountView() = default;

    virtual void UpdateGameCount(int count) = 0;
};
