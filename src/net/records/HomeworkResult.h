#pragma once

#include "foundation/json/Json.h"
#include "net/exercise/GameSequence.h"

namespace Api::Types {

/// One answered sequence of a homework.
struct HomeworkResult
{
    HomeworkResult() = default;
    /// An answer given with a hint counts as wrong.
    HomeworkResult(const GameSequence& sequence, int givenAnswer, float seconds, bool hint, bool isRepeat);

    /// Each step with its planned display time in milliseconds.
    QStringList seq;
    bool result = false;
    /// Seconds.
    int time = 0;
    bool repeat = false;
    QString answer = "0";

    JSON_RECORD(HomeworkResult, seq, result, time, repeat, answer)
};

} // namespace Api::Types

using Api::Types::HomeworkResult;
