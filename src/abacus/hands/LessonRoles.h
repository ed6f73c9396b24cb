#pragma once

#include "engine/core/Event.h"

/// The lesson player, as far as it steers the hands.
class ILessonDemonstration
{
public:
    virtual ~ILessonDemonstration() = default;

    /// The step's first number is put on the abacus without the hands.
    virtual bool SetsFirstNumber() const = 0;
    /// The hands clear the abacus after the step.
    virtual bool Nullifies() const = 0;
    virtual void StopNullifying() = 0;

    /// Raised by the player when a lesson starts or ends.
    static inline Event<> ChangedLesson;
};

/// The runner of the school room.
class ILessonRoom
{
public:
    virtual ~ILessonRoom() = default;

    /// Whether its `testMode` is `Lesson`.
    virtual bool IsLessonRoom() const = 0;
};
