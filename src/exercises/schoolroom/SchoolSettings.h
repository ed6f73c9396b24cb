#pragma once

#include "net/records/GameType.h"

/// The stored choice of examples for the school room.
class SchoolSettings
{
public:
    /// The number of digits of a sum or difference.
    static int PlusAndMinus();
    static void SetPlusAndMinus(int digits);
    static int Multiply();
    static void SetMultiply(int multiplier);

    /// Whether an example is of the chosen kind.
    static bool CheckSetting(int leftNumber, int rightNumber, GameType gameType);
};
