#pragma once

#include "device/games/GameStep.h"
#include "net/NetFwd.h"

#include <QStringList>

#include <map>
#include <vector>

/// What the device needs to know of one state of a lesson.
struct LessonExercise
{
    enum class Kind {
        None,   ///< Nothing to answer.
        Abacus, ///< Every running result is set on the beads ("abacus" and "abacusE" rows).
        Mind,   ///< Only the final result is.
    };

    Kind kind = Kind::None;
    QStringList operations; ///< Such as "+5", "-3" or, with a display time, "7:900".
    float checkTime = 0.0f;
    bool setFirst = false;
};

/// Turns exercises into the steps that a device walks through.
namespace StepLists {

struct LessonSteps
{
    std::vector<GameStep> steps;
    std::map<int, int> firstStepOfState; ///< Only for the states that have steps.
};

LessonSteps FromLesson(const std::vector<LessonExercise>& states);
/// With `rawSeq` the numbers are the targets; otherwise their running sums, or without `eabacus` only the total.
std::vector<GameStep> FromNumbers(const std::vector<int>& sequence, float delay, bool eabacus, bool rawSeq);
std::vector<GameStep> FromHomework(const GameSequence& sequence, bool eabacus, bool isInline);
std::vector<GameStep> FromProduct(int product, int seconds);

} // namespace StepLists
