#pragma once

#include <QString>

/// The chalk board, as the classroom drives it.
class ISchoolBoard
{
public:
    static inline const QString availableNumbers = "0123456789";

    virtual ~ISchoolBoard() = default;

    /// Back to the board's start state.
    virtual void Init() = 0;
    virtual void SetAllowedNumbers(const QString& numbersStr, int capacity) = 0;
};
