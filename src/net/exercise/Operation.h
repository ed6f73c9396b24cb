#pragma once

#include "foundation/json/Json.h"

namespace Api::Types {

/// One signed number of a sequence and how long it is shown.
struct Operation
{
    Operation() = default;
    Operation(int value, int milliseconds);
    /// From a whole number in decimal, without a display time; empty for any other text.
    static std::optional<Operation> Parse(const QString& value);

    /// 0 when the text is no number.
    int GetNumber() const;
    bool IsNumber() const;
    float GetSeconds() const { return static_cast<float>(time) / 1000.0f; }

    /// "+5" or "-3".
    QString operation;
    /// Milliseconds; may change while playing.
    int time = 0;
    /// `time` as first planned.
    int startTime = 0;
    bool correct = false;
    int answerTime = 0;

    JSON_RECORD(Operation, operation, time)
};

} // namespace Api::Types

using Api::Types::Operation;
