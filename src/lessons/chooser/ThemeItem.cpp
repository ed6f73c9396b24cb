/*
 * Shows a theme whose lesson buttons are created on first opening and refreshed from the saved
 * progress whenever the list is visible.
 */
#include "lessons/chooser/ThemeItem.h"

#include "lessons/chooser/UIChooseLesson.h"
#include "lessons/progress/SaveLoadLessonsProgress.h"

void ThemeItem::SetItemJson(const ThemeItemJson& theme)
{
    themeItemJson = theme;
    themeTxt->SetText(theme.name);
}

void ThemeItem::SetActiveContent()
{
    contentLessons.SetActive(!contentLessons.IsActive());
    if (contentLessons.ChildCount() == 0)
        CreateLessons();
    UpdateContent();
}

void ThemeItem::UpdateContent()
{
    if (contentLessons.IsActive())
        UpdateLessonsButtons();
}

void ThemeItem::CreateLessons()
{
    for (const Lesson& lesson : themeItemJson.lessons) {
        auto* button = SceneObject::Instantiate(lessonButton, contentLessons).GetComponent<LessonButton>();
        button->SetLesson(UIChooseLesson::TryLoadLessonsSaves(lesson));
    }
}

void ThemeItem::UpdateLessonsButtons()
{
    SaveLoadLessonsProgress* progress = SaveLoadLessonsProgress::I();
    // A copy, so `record` stays valid when SaveLesson is called inside the loop.
    const std::vector<Lesson> records = progress->lessons.value_or(std::vector<Lesson>());
    const auto isUnfinishedHere = [this](const Lesson& record) {
        return !record.isOver && std::ranges::count(themeItemJson.lessons, record.name, &Lesson::name) > 0;
    };
    // A new lesson opens only if none of this theme's lessons is started but unfinished.
    bool openNext = std::ranges::none_of(records, isUnfinishedHere);

    for (LessonButton* button : contentLessons.GetComponentsInChildren<LessonButton>()) {
        const auto record = std::ranges::find(records, button->GetLesson());
        // The exchange runs only for a lesson without a record, so the first such one uses up the
        // permission. With A finished and B and C unrecorded, B opens and C stays locked.
        const bool isNext = record == records.end() && std::exchange(openNext, false);
        button->SetActiveButton(record != records.end() || isNext);
        if (record != records.end() && record->isOver)
            button->SetColor();
        // Recording the opened lesson makes it the unfinished one that holds back the next at
        // later updates.
        if (isNext && progress->lessons)
            progress->SaveLesson(button->GetLesson());
    }
}
