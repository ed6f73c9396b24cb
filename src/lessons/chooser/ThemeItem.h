#pragma once

#include "lessons/chooser/LessonButton.h"

/// One theme of the list. It unfolds into its lessons, which open one after another as the pupil finishes them.
class ThemeItem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, themeTxt)
    SCENE_OBJECT(contentLessons)
    SCENE_TEMPLATE(lessonButton)

public:
    void SetItemJson(const ThemeItemJson& theme);
    /// Folds or unfolds.
    Q_INVOKABLE void SetActiveContent();
    void UpdateContent();

private:
    void CreateLessons();
    void UpdateLessonsButtons();

    ThemeItemJson themeItemJson;
};

/// Marks a theme's object in the scene.
class ThemeSettings : public Component
{
    Q_OBJECT
    QML_ELEMENT
};
