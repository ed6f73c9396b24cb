#include "app/services/EscPanel.h"

#include "app/roles/LessonRoles.h"
#include "app/roles/PanelRoles.h"
#include "app/session/Session.h"

namespace {

ILessonPlayer* RunningLesson()
{
    auto* player = Singleton<ILessonPlayer>::I();
    return player && player->IsInLesson() ? player : nullptr;
}

} // namespace

void EscPanel::OnCreate()
{
    noBtn->onClick.Subscribe(this, &EscPanel::Close);
    escBtn->onClick.Subscribe(this, [this] {
        Close();
        if (auto* lessonPanel = Singleton<ILessonPanel>::I())
            lessonPanel->CloseMenuWindow();
        Quit();
    });
}

void EscPanel::Open()
{
    Panel::Open();
    SetEscPanelText();
}

void EscPanel::SetEscPanelText()
{
    const bool inLesson = RunningLesson() != nullptr;
    textEscLesson.SetActive(inLesson);
    textEscApp.SetActive(!inLesson);
}

void EscPanel::Quit()
{
    if (auto* lesson = RunningLesson())
        lesson->EndLesson(false);
    else if (auto* scene = Singleton<ILessonScene>::I())
        scene->QuitApp();
    else
        Session::Quit();
}
