/*
 * Yes opens the setup wizard, closes the menu and ends a running lesson as unfinished, while No
 * returns to the abacus panel; both hide the banner.
 */
#include "lessons/panel/LeaveLessonBanner.h"

#include "lessons/panel/UILessonPanel.h"
#include "lessons/player/LessonsController.h"

void LeaveLessonBanner::OnCreate()
{
    escBtn->onClick.Subscribe(this, [this] {
        ISetupWizard::Open();
        UILessonPanel::I()->CloseMenuWindow();
        if (LessonsController::IsRunning())
            LessonsController::I()->EndLesson(false);
        SetActive(false);
    });
    noBtn->onClick.Subscribe(this, [this] {
        UILessonPanel::I()->abacusPanel->Show();
        SetActive(false);
    });
}
