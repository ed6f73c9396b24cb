#pragma once

#include "net/exercise/GameSequence.h"

/// The kind of a lesson's step.
enum class TypeAction {
    Hands = 0,   ///< The hands demonstrate an example.
    Abacus = 1,  ///< The pupil sets each running result before the next operation is shown.
    AbacusE = 2, ///< The operations follow each other by the clock.
    Mind = 3,
    Control = 4, ///< A check of the pupil's statistics on the server.
    Audio = 5,
    None = 6,
};

/// The kinds of the presenter's short phrases.
enum class SoundType { Good = 0, Bad = 1, Repit = 2, None = 3 };

/// The lesson player, as the school room and its chalk board see it. Found through `Singleton`; may be absent.
class IRoomLesson
{
public:
    virtual ~IRoomLesson() = default;

    // The current step.
    virtual int CurrentState() const = 0;
    virtual TypeAction CurrentAction() const = 0;
    /// Such as "+5", "-3" or, with a display time, "7:900".
    virtual QStringList GetOperations() const = 0;
    virtual std::optional<GameSequence> CreateCurrentGameSeq() const = 0;
    /// Seconds; 0 for no hint.
    virtual float GetHintTime() const = 0;
    /// What the beads must show before the step begins.
    virtual int GetNeedNum() const = 0;

    /// Adds the answer to the pupil's statistics.
    virtual void WriteResult(int seqAnswer, int inputAnswer) = 0;
    /// The step is done: demonstrated, or answered right.
    virtual void ContinueLesson() = 0;
    virtual void ReturnPreviousTask(SoundType soundType) = 0;

    bool mind = false;
    bool inLine = false;
    /// The first number is on the abacus already.
    bool setFirst = false;
    /// The room has shown a hint during this try.
    bool wasHint = false;
};
