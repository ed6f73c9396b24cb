/*
 * Fills the lesson window and hands the chosen lesson to the player. A scene load builds the list
 * once a player exists; opening the window builds it again only if isCreatedLessons has been
 * cleared. A pupil's lessons arrive through the ShowThemes callback, as themes or as one flat row,
 * while a teacher's folder names become buttons at once. Unloading the scene clears both flags and
 * the rows, so the next visit starts afresh.
 */
#include "lessons/chooser/UIChooseLesson.h"

#include "app/session/Session.h"
#include "engine/scene/Scenes.h"
#include "foundation/log/DebugEx.h"
#include "lessons/chooser/ThemeItem.h"
#include "lessons/panel/UILessonPanel.h"
#include "lessons/player/LessonsController.h"
#include "lessons/player/SchoolSceneManager.h"
#include "lessons/progress/SaveLoadLessonsProgress.h"
#include "lessons/source/LessonDownloader.h"
#include "lessons/source/TeacherApp.h"

void UIChooseLesson::OnCreate()
{
    leanWindow = Object().GetComponentInParent<ModalWindow>();
    leanWindow->onOpen.Subscribe(this, &UIChooseLesson::OnWindowOpened);
    Scenes::OnLoaded().Subscribe(this, [this] { Init(); });
    // Before Init has run, clearing the flag is enough, because Init builds the list itself.
    Session::OnLanguageChange.Subscribe(this, [this] {
        isCreatedLessons = false;
        if (_init)
            CreateList();
    });
}

void UIChooseLesson::Init()
{
    // Waits for a scene that has a player; _init keeps further loads in the same visit from
    // building again.
    if (_init || !LessonsController::I())
        return;
    _init = true;
    DebugEx::Log("UIChooseLesson Init");
    SchoolSceneManager::OnUnload.Subscribe(this, &UIChooseLesson::OnSceneUnloaded);
    CreateList();
}

void UIChooseLesson::OnSceneUnloaded()
{
    _init = isCreatedLessons = false;
    leanWindow->Close();
    ClearList(); // The next visitor may be another pupil.
}

void UIChooseLesson::OnWindowOpened()
{
    if (!_init)
        return;
    if (LessonsController::IsTeacherMode()) // A teacher adds folders while the program runs.
        isCreatedLessons = false;
    CreateList();
    // Rows may have been kept since the last opening, so the themes refresh their contents here.
    CheckContentInThemes();
}

void UIChooseLesson::CreateList()
{
    // The flag is set before the answer arrives, so opening the window during the wait sends no
    // second request.
    if (std::exchange(isCreatedLessons, true))
        return;
    ClearList();
    SetWaiting(!LessonsController::IsTeacherMode());
    if (Waiting())
        LessonDownloader::I()->GetLessonsCount({this, &UIChooseLesson::ShowThemes});
    else
        CreateTeacherList(TeacherApp::LoadLessonsFolder());
}

void UIChooseLesson::ShowThemes(const std::vector<ThemeItemJson>& themes)
{
    SetWaiting(false);
    if (themes.empty() && !isCreatedLessons && leanWindow->IsOpen()) {
        leanWindow->Close();
        UILessonPanel::I()->SetActiveIntStatWind();
    } else if (useTheme) {
        CreateThemeList(themes);
    } else {
        std::vector<Lesson> lessons;
        for (const ThemeItemJson& theme : themes)
            lessons.insert(lessons.end(), theme.lessons.begin(), theme.lessons.end());
        CreateFlatList(lessons);
    }
}

void UIChooseLesson::CreateThemeList(const std::vector<ThemeItemJson>& themes) const
{
    for (const ThemeItemJson& theme : themes)
        SceneObject::Instantiate(themeItem, content).GetComponent<ThemeItem>()->SetItemJson(theme);
}

void UIChooseLesson::CreateFlatList(const std::vector<Lesson>& lessons) const
{
    // The first unfinished lesson takes the true and leaves false for the rest. With lessons
    // finished, finished, new, new, the first three can be used and the fourth stays locked.
    bool openNext = true;
    for (const Lesson& lesson : lessons) {
        LessonButton* button = AddButton();
        button->SetLesson(TryLoadLessonsSaves(lesson));
        if (button->GetLesson().isOver)
            SetActiveButton(*button);
        else
            button->SetActiveButton(std::exchange(openNext, false));
    }
}

void UIChooseLesson::CreateTeacherList(const QStringList& names)
{
    for (const QString& name : names) {
        Button* button = AddButton()->button;
        button->SetText(name);
        // The name is captured by value, since the click comes after the list of names is gone.
        button->onClick.Subscribe(this, [this, name] { ChooseLesson(name); });
    }
}

LessonButton* UIChooseLesson::AddButton() const
{
    return SceneObject::Instantiate(lessonButton, content).GetComponent<LessonButton>();
}

void UIChooseLesson::ClearList() const
{
    for (const SceneObject& row : content.Children()) {
        DebugEx::Log(row.Name());
        // Detaching takes the row out of content at once, whenever Destroy takes effect.
        row.SetParent({});
        row.Destroy();
    }
}

void UIChooseLesson::ChooseLesson(const Lesson& lesson) const
{
    LessonsController::I()->SetLesson(lesson);
    leanWindow->Close();
}

void UIChooseLesson::ChooseLesson(const QString& name) const
{
    TeacherApp::I()->PickLessonAsync(name);
    leanWindow->Close();
}

void UIChooseLesson::CheckContentInThemes() const
{
    for (ThemeItem* theme : content.GetComponentsInChildren<ThemeItem>())
        theme->UpdateContent();
}

Lesson UIChooseLesson::TryLoadLessonsSaves(const Lesson& lesson)
{
    const auto& records = SaveLoadLessonsProgress::I()->lessons;
    // Without records, or without a match among them, the lesson comes back unchanged.
    if (!records)
        return lesson;
    const auto record = std::ranges::find(*records, lesson);
    return record != records->end() ? *record : lesson;
}

void UIChooseLesson::SetActiveButton(LessonButton& button)
{
    button.SetActiveButton();
    button.SetColor();
}
