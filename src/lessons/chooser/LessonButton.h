#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"
#include "lessons/script/Lesson.h"

/// One lesson of the list.
class LessonButton : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button)
    VIEW_STATE(bool, finished, Finished, false)

public:
    static constexpr QColor FinishedColor{68, 222, 205};

    const Lesson& GetLesson() const { return lesson; }
    /// Shows its name; a click then starts it.
    void SetLesson(const Lesson& value);
    void ChooseLesson() const;

    void SetActiveButton(bool usable = true) const { button->SetInteractable(usable); }
    bool IsButtonInteractable() const { return button->IsInteractable(); }
    /// Marks the lesson as finished.
    void SetColor();

Q_SIGNALS:
    void viewChanged();

private:
    Lesson lesson;
};
