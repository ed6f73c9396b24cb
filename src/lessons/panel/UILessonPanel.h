#pragma once

#include "app/popups/Panel.h"
#include "app/roles/PanelRoles.h"
#include "device/roles/DeviceRoles.h"
#include "device/ui/SchoolAbacusPanel.h"

/// The controls around a lesson. Its menu and its "clear your abacus" window also serve the games in the room.
class UILessonPanel : public Component,
                      public Singleton<UILessonPanel>,
                      public ILessonPanel,
                      public ILessonMenu,
                      public IDeviceWindows
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, menuBtn)
    SCENE_REF(ModalWindow, menuLeanWindow)
    /// The menu's first page, and all of its pages.
    SCENE_OBJECT(menuPanel)
    SCENE_OBJECTS(menuPanels)
    SCENE_REF(MyScripts::SchoolAbacusPanel, abacusPanel)
    SCENE_REF(ModalWindow, nullifyLeanWindow)
    SCENE_REF(Label, nullifyText)
    /// The buttons for statistics, homework, lessons, feedback and the electronic abacus.
    SCENE_OBJECTS(shortcutButtons)
    /// In the room the menu button makes way for the profile strip.
    VIEW_STATE(bool, menuButtonUp, MenuButtonUp, true)

public:
    void MoveMenuBtn(bool isUp) { SetMenuButtonUp(isUp); }
    void SetActiveAllElements(bool shown) override;

    void HideAllPanelsInMenuWindow(const SceneObject& firstPanel) const;
    void ShowMenuPanel(bool shown) override { menuPanel.SetActive(shown); }
    Q_INVOKABLE void CloseMenuWindow() override { menuLeanWindow->Close(); }
    Q_INVOKABLE void OpenAbacusPanel() override;

    void SetNullifyNumber(int number) override;
    void OpenNullifyWindow() override { nullifyLeanWindow->Open(); }
    Q_INVOKABLE void CloseNulifyWindow(bool fromButton) override;
    bool CheckNulifyWindow() const override { return nullifyLeanWindow->IsOpen(); }

    bool CanActivePanel() const override { return _canActivePanel; }
    void MakeCurrent() override;
    void GameSceneLoaded() override;

Q_SIGNALS:
    void viewChanged();

protected:
    void OnCreate() override;

private:
    bool _canActivePanel = true;
    bool _closedNulifyByButton = false;
};
