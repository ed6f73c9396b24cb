#pragma once

#include "engine/core/Component.h"
#include "lessons/script/LessonState.h"

/// Turns a lesson's script (docs/lessons.md) into steps, and gives each its clip. Bad input throws `LessonError`.
class LessonCreator : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Clips = std::vector<AudioClipPtr>;

    /// Raised when the steps have their clips.
    static inline Action callback;

    static LessonStates CreateStates(const QString& loadedText);
    /// With no clips at all the lesson is silent, which is no error.
    static void AddAudioInStates(const Clips& audioClips, LessonStates& states);
    static void CreateComplexLesson(const QString& loadedText, const Clips& audioClips, LessonStates& states,
                                    const Action& done = {});
    static void CreateOnlyStates(const QString& loadedText, LessonStates& states) { states = CreateStates(loadedText); }

    /// Builds the player's steps from the lesson source.
    void CreateLessonOnline(const QString& path);
    void GetClipsAndText(const QString& path);
};
