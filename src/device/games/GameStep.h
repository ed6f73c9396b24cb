#pragma once

#include <QtGlobal>

/// One step of a step game: a number for the student to set on the beads. Times are milliseconds.
struct GameStep
{
    /// Step indices beyond any list, which the device knows by their meaning.
    static constexpr int EndStep = 198;
    static constexpr int HintStep = 199;

    qint64 tgtNumber = 0; ///< Wide and signed, so that a target the device cannot show is refused and not wrapped.
    int time = 0;         ///< How long the student has.
    int lessonStateIndex = 0;
    int inLessonIndex = 0; ///< Position among the steps of its lesson state, counted from -1.
    bool isFirstStep = false;
    bool isLastStep = false;

    // What happened on one device.
    int forceStep = 0; ///< The index to send in place of the step's own; 0 for none.
    bool correct = false;
    quint64 startStepTime = 0;
    quint64 correctMatchTime = 0;
    int correctTime = 0;
};
