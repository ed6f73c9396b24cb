#pragma once

#include <QString>

/// How many digits a number has.
enum class Capacity { None = 0, One = 1, Two = 2, Three = 3, Four = 4, Five = 5 };

/// The member's name; the number for a value that has none.
inline QString ToString(Capacity capacity)
{
    switch (capacity) {
    case Capacity::None: return "None";
    case Capacity::One: return "One";
    case Capacity::Two: return "Two";
    case Capacity::Three: return "Three";
    case Capacity::Four: return "Four";
    case Capacity::Five: return "Five";
    }
    return QString::number(static_cast<int>(capacity));
}
