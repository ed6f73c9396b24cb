#pragma once

#include "net/records/GameType.h"

#include <QStringList>

#include <vector>

/// Two numbers and the action between them, as written on the chalk board.
struct ChalkExample
{
    GameType gameType = GameType::Plus;
    int number0 = 0;
    int number1 = 0;
    int result = 0;
    /// The pupil has learnt all that it takes.
    bool valid = false;
};

/// Which examples a pupil may write on the chalk board.
struct ExampleRules
{
    /// Addition, subtraction and multiplication.
    static inline const QString availableActions = "+-*";

    /// The texts between the action signs, empty ones too.
    static QStringList Split(const QString& example);
    /// The multipliers that are open at a topic, in the order in which they are taught.
    static std::vector<int> MultiplicatorsFor(int maxTopicId, bool isGuest, bool isNewApi);

    /// Keeps the allowed digits, and the first sign that follows a digit.
    QString Tidy(const QString& text) const;
    ChalkExample ParseExampleString(const QString& exampleStr, int maxTopicId) const;

    QString allowedChars = "01234+-";
    std::vector<int> allowedMultiplicators;
    /// The most digits of the number that is added, subtracted or multiplied.
    int capacity = 1;
};
