#include "teacher/menu/SettingsWind.h"

#include "app/session/Session.h"
#include "teacher/menu/MenuPage.h"
#include "teacher/screens/QuorUIManager.h"

namespace Quillon {

void SettingsWind::Open()
{
    Window::Open();
    uIPublicPanel->ToggleSettings(true);
    uIPublicPanel->ActivateLanguageButton(Session::Language);
}

void SettingsWind::Close()
{
    if (IsShowing())
        QuorUIManager::I()->SetActiveLastPanelAndToggle();
    Window::Close();
    uIPublicPanel->ToggleSettings(false);
}

void SettingsWind::OnFrame()
{
    // Either half can go by itself: the settings at a press beside them, the control with all the other windows.
    if (IsShowing() == uIPublicPanel->settingsPanel.IsActive())
        return;
    if (!IsShowing() && QuorUIManager::I()->GetPage<MenuPage>()->IsActive())
        QuorUIManager::I()->SetActiveLastPanelAndToggle();
    Close();
}

} // namespace Quillon
