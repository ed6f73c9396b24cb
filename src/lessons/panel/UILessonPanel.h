#pragma once

#include "app/roles/PanelRoles.h"
#include "app/services/EscPanel.h"
#include "device/roles/DeviceRoles.h"
#include "device/ui/SchoolAbacusPanel.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/widgets/Slider.h"
#include "exercises/shelf/ShelfRoles.h"
#include "lessons/chooser/UIChooseLesson.h"
#include "lessons/panel/StatesController.h"
#include "lessons/source/LessonCache.h"

/// The controls around a lesson. Its menu and its "clear your abacus" window also serve the games in the room.
class UILessonPanel : public Component,
                      public Singleton<UILessonPanel>,
                      public ILessonPanel,
                      public ILessonMenu,
                      public ILessonHome,
                      public IDeviceWindows
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, menuBtn)
    SCENE_REF(Button, lessonsBtn)
    SCENE_REF(Button, homeWorkBtn)
    SCENE_REF(Button, statBtn)
    SCENE_REF(Button, feedbackBtn)
    SCENE_REF(Button, eaBtn)
    /// Shown only while no lesson runs.
    SCENE_OBJECTS(hideObjects)
    SCENE_REF(Button, pauseBtn)
    SCENE_REF(Label, textCountLesson)
    SCENE_REF(StatesController, statesController)
    /// Its parent is the banner that it lies on.
    SCENE_REF(Label, errorText)
    SCENE_OBJECT(loader)

    SCENE_REF(ModalWindow, lessonsLeanWindow)
    SCENE_REF(UIChooseLesson, uIChooseLesson)
    SCENE_REF(ModalWindow, internetStatusWindow)
    SCENE_REF(ModalWindow, endLeanWindow)
    SCENE_REF(ModalWindow, nullifyLeanWindow)
    SCENE_REF(Label, nullifyText)

    SCENE_REF(ModalWindow, menuLeanWindow)
    /// The menu's first page, and all of its pages.
    SCENE_OBJECT(menuPanel)
    SCENE_OBJECTS(menuPanels)
    SCENE_REF(MyScripts::SchoolAbacusPanel, abacusPanel)
    SCENE_REF(Button, goExitPanelBtn)
    SCENE_REF(EscPanel, escPanel)
    SCENE_REF(Button, settingsBtn)
    /// Each `LanguageIdContainer` on it marks a language button.
    SCENE_OBJECT(settingsPanel)
    SCENE_REF(Slider, soundSlider)
    SCENE_REF(Slider, voiceSlider)
    /// In the room the menu button makes way for the profile strip.
    VIEW_STATE(bool, menuButtonUp, MenuButtonUp, true)
    /// What the nullify window asks to see on the beads.
    VIEW_STATE(int, askedNumber, AskedNumber, 0)

public:
    void MoveMenuBtn(bool isUp) { SetMenuButtonUp(isUp); }
    /// The buttons for lessons, homework, statistics, feedback and the electronic abacus.
    void SetActiveAllElements(bool shown) override;
    void SetActiveUIElements();
    void UpdateCountStatesText(int currState, int allStates) const;
    /// Only a teacher sees it.
    void ShowErrorText(const QString& error) const;
    Q_INVOKABLE void HideErrorText() const { errorText->Object().Parent().SetActive(false); }
    void SetActiveIntStatWind() const { internetStatusWindow->Open(); }

    void ShowStat();
    void ShowFeedBackPanel();
    void TryGoHomework();
    /// Ends the lesson, or without one the application.
    static void Quit() { EscPanel::Quit(); }

    void HideAllPanelsInMenuWindow(const SceneObject& firstPanel) const;
    Q_INVOKABLE void ShowFirstPage() const { HideAllPanelsInMenuWindow(menuPanel); }
    void ShowMenuPanel(bool shown) override { menuPanel.SetActive(shown); }
    Q_INVOKABLE void CloseMenuWindow() override { menuLeanWindow->Close(); }
    Q_INVOKABLE void OpenAbacusPanel() override;
    void SetToggleLang() const;
    void SetAudioSliders(float sound, float voice) const;
    SettingsConfig GetSettingsConfig() const { return {voiceSlider->Value(), soundSlider->Value()}; }

    /// Asks for the number that the current step starts from.
    static void SetNullifyWindowText();
    static void SetNullifyWindowText(int number);
    void SetNullifyNumber(int number) override;
    void OpenNullifyWindow() override { nullifyLeanWindow->Open(); }
    Q_INVOKABLE void CloseNulifyWindow(bool fromButton) override;
    bool CheckNulifyWindow() const override { return nullifyLeanWindow->IsOpen(); }

    bool CanActivePanel() const override { return _canActivePanel; }
    void MakeCurrent() override;
    void GameSceneLoaded() override;
    void ShowWholePanel() override;

Q_SIGNALS:
    void viewChanged();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void WireButtons();
    void OnMenuOpened() const;
    void OnMenuClosed() const;
    void ChooseLanguage(SystemLanguage language) const;
    void OnSceneLoaded(const QString& scene);
    void ShowMenuButton(bool shown) const;
    /// Hides the buttons, and gives what brings them back.
    Action StepAside();

    std::vector<QPointer<Button>> langButtons;
    bool _canActivePanel = true;
    bool _closedNulifyByButton = false;
    /// Owns the subscriptions to the game room's shelf.
    Lifetime _inGameRoom;
};
