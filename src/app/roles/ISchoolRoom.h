#pragma once

/// What the school room is used for.
enum class Mode { Default = 0, Homework = 1, Lesson = 2 };

/// The school room's runner.
class ISchoolRoom
{
public:
    virtual ~ISchoolRoom() = default;

    /// Set before the room is loaded, and back to Default when it is left.
    static inline Mode mode = Mode::Default;

    virtual void OnExit(bool goStandardGames) = 0;
};
