#include "lessons/chooser/LessonButton.h"

#include "lessons/chooser/UIChooseLesson.h"

void LessonButton::SetLesson(const Lesson& value)
{
    lesson = value;
    button->SetText(lesson.name);
    button->onClick.Unsubscribe(this);
    button->onClick.Subscribe(this, &LessonButton::ChooseLesson);
}

void LessonButton::ChooseLesson() const
{
    // The pupil may have got further since this button was made.
    UIChooseLesson::I()->ChooseLesson(UIChooseLesson::TryLoadLessonsSaves(lesson));
}

void LessonButton::SetColor()
{
    button->SetColor(FinishedColor);
    SetFinished(true);
}
