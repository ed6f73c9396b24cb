#include "lessons/panel/UILessonPanel.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "device/games/TestStepGameManager.h"
#include "foundation/language/Lang.h"
#include "foundation/log/DebugEx.h"
#include "net/rest/ApiHelper.h"

void UILessonPanel::OnCreate()
{
    menuLeanWindow->onOpen.Subscribe(this, [this] { HideAllPanelsInMenuWindow(menuPanel); });
    menuBtn->onClick.Subscribe(menuLeanWindow.data(), &ModalWindow::Open);
    menuBtn->SetActive(!Session::NO_LESSON());
    Session::OnSchoolSceneLoadedCallback.Subscribe(this, [this] {
        DebugEx::Log("OnSchoolSceneLoadedCallback");
        _canActivePanel = true;
    });
}

void UILessonPanel::MakeCurrent()
{
    Singleton<UILessonPanel>::SetInstance(this);
    Singleton<ILessonPanel>::SetInstance(this);
    Singleton<ILessonMenu>::SetInstance(this);
    Singleton<IDeviceWindows>::SetInstance(this);
}

void UILessonPanel::GameSceneLoaded()
{
    _canActivePanel = false;
    if (auto* switcher = Singleton<IPanelSwitcher>::I())
        switcher->GoLessonPanel();
    SetActiveAllElements(false);
    MoveMenuBtn(false);
}

void UILessonPanel::SetActiveAllElements(bool shown)
{
    for (const SceneObject& button : shortcutButtons)
        button.SetActive(shown);
}

void UILessonPanel::HideAllPanelsInMenuWindow(const SceneObject& firstPanel) const
{
    for (const SceneObject& panel : menuPanels)
        panel.SetActive(false);
    firstPanel.SetActive(true);
}

void UILessonPanel::OpenAbacusPanel()
{
    menuLeanWindow->Open();
    ShowMenuPanel(false);
    abacusPanel->Show();
}

void UILessonPanel::SetNullifyNumber(int number)
{
    nullifyText->SetText(number == 0 ? Lang::Text("ResetAbacusText") : QString("Выставь число %1").arg(number));
}

void UILessonPanel::CloseNulifyWindow(bool fromButton)
{
    constexpr float ReopenSeconds = 0.5f;
    nullifyLeanWindow->Close();
    _closedNulifyByButton = fromButton;
    if (!fromButton)
        return;
    const auto reopen = [this] {
        if (_closedNulifyByButton && TestStepGameManager::CurrentValue() != 0)
            OpenNullifyWindow();
    };
    ApiHelper::Invoke({this, reopen}, ReopenSeconds);
}
