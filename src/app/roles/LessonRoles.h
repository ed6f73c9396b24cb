#pragma once

// What the quit dialog and the pause button need of the lessons. Each is found through `Singleton` and may be absent.

/// The lesson player.
class ILessonPlayer
{
public:
    virtual ~ILessonPlayer() = default;

    virtual bool IsInLesson() const = 0;
    /// Inside one of the lesson's steps.
    virtual bool IsInState() const = 0;
    virtual void EndLesson(bool success) = 0;
    /// Pauses the lesson's audio when it plays, and resumes it otherwise.
    virtual void ToggleAudioPause() = 0;
};

/// The manager of the lesson scene.
class ILessonScene
{
public:
    virtual ~ILessonScene() = default;

    /// Ends the pause, if there is one.
    virtual void Continue() = 0;
    virtual void QuitApp() = 0;
    /// Signs out to the main scene and unloads the lesson scene.
    virtual void UnloadScene() = 0;
};
