#pragma once

#include "foundation/json/Json.h"
#include "net/records/Capacity.h"
#include "net/records/GameType.h"

namespace Api::Types {

/// What was or is to be played; the base of homework and statistics.
struct KelintaGameSettings
{
    /// Dad when `game_type` names no game.
    GameType HomeworkType() const { return ParseGameType(game_type).value_or(GameType::Dad); }
    int Width() const { return width == 0 ? 1 : width; }
    Capacity GetCapacity() const;

    /// The old server's name for a game of the new one; other games stay as they are.
    static GameType GetOldHomeworkType(GameType type);
    GameType GetOldHomeworkType() const { return GetOldHomeworkType(HomeworkType()); }
    /// The reverse; does nothing for a game that the new server has no other name for.
    void SetOldGameType(GameType type);

    /// In local time. Empty, and logged, when `date` cannot be read: skip such a record.
    std::optional<QDateTime> GetDate() const;
    /// Today when `date` cannot be read.
    QDate GetGetDayOnly() const;

    QString date;
    QString game_type;
    /// "S5", "B4", "F9", "FB6" or "M7".
    QString game_topic;
    /// Digits, where 0 means 1.
    int width = 0;
    /// The numbers are shown on one line.
    bool inline_ = false;
    /// The answers are given on the abacus.
    bool eabacus = false;
    bool symmetric = false;
    bool rounding = false;
    int base = 0;

    JSON_RECORD(KelintaGameSettings, date, game_type, game_topic, width, inline_, eabacus, symmetric, rounding, base)
};

} // namespace Api::Types

using Api::Types::KelintaGameSettings;
