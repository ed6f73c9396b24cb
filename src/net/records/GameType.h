#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace GameTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(GameType)

/// The kinds of game. The old server knows them by value and uses the first seven; the new one knows them by name and
/// calls four of them Dad, Flash, FlashMinus and Mult.
enum class GameType {
    PlusMinus = 0,
    Plus = 1,
    Minus = 2,
    Map = 3,
    Multiply = 4,
    GuessNumber = 5,
    Olympic = 6,
    Dad = 7,
    Flash = 8,
    FlashMinus = 9,
    Mult = 10,
    Sensei = 11,
    Master = 12,
};
Q_ENUM_NS(GameType)

inline constexpr int GameTypeCount = 13;

/// The member's name; the number for a value that has none.
QString ToString(GameType type);
/// By name, ignoring case, or by number.
std::optional<GameType> ParseGameType(const QString& text);

} // namespace GameTypes

using GameTypes::GameType;
using GameTypes::GameTypeCount;
using GameTypes::ParseGameType;
