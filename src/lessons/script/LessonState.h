#pragma once

#include "engine/audio/AudioClip.h"
#include "exercises/lessonroom/IRoomLesson.h"

/// One step of a lesson: a row of its script.
struct LessonState
{
    /// Starts the step's action on the lesson player.
    void Play() const;
    /// "5+3-2"
    QString GetExampleForHands() const;
    /// The length of the longest operation's text, not counting a minus.
    int GetDigits() const;
    bool NeedsClip() const { return !audioStr.isEmpty() && audioStr != u"false"; }

    AudioClipPtr clip;
    TypeAction typeAction = TypeAction::Hands;
    /// The row's own number, for error messages.
    int order = 0;
    /// Seconds for an operation that has no time of its own; for a control step, the largest value that passes.
    float checkTime = 0;
    float hintTime = 0;
    /// False when the pupil works in the mind.
    bool eabacus = false;
    /// The example is shown as one line.
    bool inline_ = false;
    /// Such as "+5", "-3" or, shown for 900 ms, "7:900". A control step lists statistic keys here.
    QStringList operations;
    /// The step, counted from 1, to return to after a wrong answer; 0 for none.
    int errorOrder = 0;
    /// The clip's name; "false" for none.
    QString audioStr;
    bool setFirst = false;
    bool nullify = false;
    bool hide = false;
    int width = 1;
    QString topic;
    GameType gameType = GameType::PlusMinus;
    QString opType;
    QString opNum;
    /// Its place in the lesson, from 0.
    int index = 0;
};

using LessonStates = std::vector<LessonState>;
