#pragma once

#include "engine/core/Singleton.h"
#include "engine/widgets/ModalWindow.h"
#include "lessons/script/Lesson.h"

class LessonButton;

/// The list of lessons: the source's themes or, in teacher mode, the teacher's folders.
class UIChooseLesson : public Component, public Singleton<UIChooseLesson>
{
    Q_OBJECT
    QML_ELEMENT
    /// Without themes, all lessons form one row that opens from the first on.
    SCENE_VALUE(bool, useTheme, true)
    SCENE_TEMPLATE(lessonButton)
    SCENE_TEMPLATE(themeItem)
    SCENE_OBJECT(content)
    /// The source has not answered yet.
    VIEW_STATE(bool, waiting, Waiting, false)

public:
    static inline bool isCreatedLessons = false;

    /// Once for each visit to the lesson scene.
    void Init();
    void ChooseLesson(const Lesson& lesson) const;
    void ChooseLesson(const QString& name) const;
    void CheckContentInThemes() const;

    /// The progress file's record of this lesson, or else the lesson itself.
    static Lesson TryLoadLessonsSaves(const Lesson& lesson);
    /// Usable, and marked as finished.
    static void SetActiveButton(LessonButton& button);

Q_SIGNALS:
    void viewChanged();

protected:
    void OnCreate() override;

private:
    void OnWindowOpened();
    void OnSceneUnloaded();
    void CreateList();
    void ShowThemes(const std::vector<ThemeItemJson>& themes);
    void CreateThemeList(const std::vector<ThemeItemJson>& themes) const;
    void CreateFlatList(const std::vector<Lesson>& lessons) const;
    void CreateTeacherList(const QStringList& names);
    LessonButton* AddButton() const;
    void ClearList() const;

    QPointer<ModalWindow> leanWindow;
    bool _init = false;
};
