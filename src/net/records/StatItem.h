#pragma once

#include "net/records/Capacity.h"
#include "net/records/GameType.h"

#include <QDateTime>

/// One result, as the games and lessons pass it to the statistics panels.
struct StatItem
{
    QDateTime dateTime;
    GameType gameType = GameType::PlusMinus;
    QString theme;
    Capacity capacity = Capacity::None;
    /// Seconds.
    float speed = 0.0f;
    int correctAnswers = 0;
    int incorrectAnswers = 0;
    /// 0 on the abacus, 1 in the mind, 2 neither.
    int calculateId = 0;
    bool isCorrect = false;
};
