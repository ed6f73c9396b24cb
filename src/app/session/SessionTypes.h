#pragma once

#include "net/records/Capacity.h"
#include "net/records/GameType.h"

#include <vector>

/// The kind of homework of an old-server user.
enum class HomeworkType { None = 0, Auto = 1, Manual = 2 };

/// An exercise to ask the server for.
struct SequenceOrder
{
    /// Indexes of the chosen topic flags.
    std::vector<int> themeIds;
    GameType gameType = GameType::PlusMinus;
    int length = 0;
    Capacity capacity = Capacity::One;
    QString optype;
    QString opnum;
    bool random = false;
};

/// One answer of a plus/minus or flash game.
struct AnswerResult
{
    std::vector<int> themeIds;
    GameType gameType = GameType::PlusMinus;
    /// Seconds for each number.
    float speed = 0;
    /// 0 on the electronic abacus, else 1.
    int calculate = 0;
    int capacity = 0;
    int correctAnswer = 0;
    int inputAnswer = 0;
    bool oneString = false;
    QString optype;
    QString opnum;
    int actions = 0;
};

/// What the statistics keep of an answered lesson step.
struct LessonStepResult
{
    QString topic;
    GameType gameType = GameType::PlusMinus;
    float checkTime = 0;
    bool eabacus = false;
    int digits = 1;
    bool inline_ = false;
    QString opType;
    QString opNum;
    bool wasHint = false;
};

struct StoredLogin
{
    QString login;
    QString password;
};
