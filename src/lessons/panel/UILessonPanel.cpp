/*
 * Connects the buttons, windows and texts around a lesson with the player, the session and the
 * game room. Events from LessonsController drive the pause button, the step controls and the
 * counter, while clicks open windows or hide the buttons until a statistics or feedback panel
 * closes. The menu pauses the scene while it is open; closing it stores the slider values and
 * passes them to the player. TryGoHomework leads into the room by way of GameSceneLoaded, and
 * ShowWholePanel restores the full set of buttons.
 */
#include "lessons/panel/UILessonPanel.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/roles/SessionRoles.h"
#include "app/session/Session.h"
#include "device/games/TestGameHelper.h"
#include "device/games/TestStepGameManager.h"
#include "engine/scene/Scenes.h"
#include "exercises/shelf/GameSelectionItem.h"
#include "exercises/shelf/GameTypeIndicator.h"
#include "foundation/language/Lang.h"
#include "foundation/language/LanguageIdContainer.h"
#include "foundation/log/DebugEx.h"
#include "lessons/player/LessonsController.h"
#include "lessons/player/SchoolSceneManager.h"
#include "lessons/presenter/ControlAudio.h"
#include "net/rest/ApiHelper.h"
#include "ui/dialogs/UIFeedbackPanel.h"

namespace {

SystemLanguage LanguageOf(Button* button)
{
    return static_cast<SystemLanguage>(button->Object().GetComponentInChildren<LanguageIdContainer>()->id);
}

} // namespace

void UILessonPanel::OnCreate()
{
    LessonsController::ChangedLesson.Subscribe(this, &UILessonPanel::SetActiveUIElements);
    LessonsController::CurrentStateChanged.Subscribe(this, &UILessonPanel::UpdateCountStatesText);
    statesController->Init();
    menuLeanWindow->onOpen.Subscribe(this, &UILessonPanel::OnMenuOpened);
    menuLeanWindow->onClose.Subscribe(this, &UILessonPanel::OnMenuClosed);
    WireButtons();
    ShowMenuButton(true);

    // The menu may be closed in the game room first, which stores the sliders.
    const SettingsConfig settings = Session::NO_LESSON() ? SettingsConfig() : LessonCache::LoadAppSettings();
    SetAudioSliders(settings.soundsVolume, settings.voiceVolume);

    Scenes::OnLoaded().Subscribe(this, &UILessonPanel::OnSceneLoaded);
    Session::OnSchoolSceneLoadedCallback.Subscribe(this, [this] {
        DebugEx::Log("OnSchoolSceneLoadedCallback");
        _canActivePanel = true;
    });
}

void UILessonPanel::OnFrame()
{
    // It pauses only the presenter's words; the menu pauses anything.
    pauseBtn->SetInteractable(LessonsController::IsRunning() && !LessonsController::I()->inState);
}

void UILessonPanel::WireButtons()
{
    menuBtn->onClick.Subscribe(menuLeanWindow.data(), &ModalWindow::Open);
    lessonsBtn->onClick.Subscribe(lessonsLeanWindow.data(), &ModalWindow::Open);
    statBtn->onClick.Subscribe(this, &UILessonPanel::ShowStat);
    homeWorkBtn->onClick.Subscribe(this, &UILessonPanel::TryGoHomework);
    feedbackBtn->onClick.Subscribe(this, &UILessonPanel::ShowFeedBackPanel);
    eaBtn->onClick.Subscribe(this, &UILessonPanel::OpenAbacusPanel);
    goExitPanelBtn->onClick.Subscribe(escPanel.data(), &EscPanel::Open);
    settingsBtn->onClick.Subscribe(this, [this] {
        HideAllPanelsInMenuWindow(settingsPanel);
        SetToggleLang();
    });
    // The container sits below its button, so the button is found upwards from it. The language is
    // read once here and captured by value, and langButtons is kept for SetToggleLang.
    for (const LanguageIdContainer* container : settingsPanel.GetComponentsInChildren<LanguageIdContainer>()) {
        Button* button = langButtons.emplace_back(container->Object().GetComponentInParent<Button>());
        button->onClick.Subscribe(this, [this, language = LanguageOf(button)] { ChooseLanguage(language); });
    }
}

void UILessonPanel::MakeCurrent()
{
    // Code that knows only one of these roles reaches this panel through the role's own singleton,
    // so each has to be set.
    Singleton<UILessonPanel>::SetInstance(this);
    Singleton<ILessonPanel>::SetInstance(this);
    Singleton<ILessonMenu>::SetInstance(this);
    Singleton<IDeviceWindows>::SetInstance(this);
}

void UILessonPanel::OnSceneLoaded(const QString& scene)
{
    if (scene != u"main")
        return;
    // A sign-out from the game room would leave the menu over the start screen.
    _canActivePanel = true;
    CloseMenuWindow();
    SetActive(false);
}

void UILessonPanel::GameSceneLoaded()
{
    _canActivePanel = false;
    if (auto* switcher = Singleton<IPanelSwitcher>::I())
        switcher->GoLessonPanel();
    SetActiveAllElements(false);
    MoveMenuBtn(false);
    ShowMenuButton(true);

    // Renewing ends the subscriptions of an earlier visit, so one click on the shelf is not
    // handled twice.
    _inGameRoom.Renew();
    GameSelectionItem::clickedCallback.Subscribe(_inGameRoom, [this] { ShowMenuButton(false); });
    GameTypeIndicator::resetIndicatorCallback.Subscribe(_inGameRoom, [this] { ShowMenuButton(true); });
}

void UILessonPanel::ShowWholePanel()
{
    SetActive(true);
    MoveMenuBtn(true);
    ShowMenuButton(true);
    SetActiveAllElements(true);
}

void UILessonPanel::ShowMenuButton(bool shown) const
{
    // A session without lessons keeps the button hidden, whatever the caller asks for.
    menuBtn->SetActive(shown && !Session::NO_LESSON());
}

void UILessonPanel::SetActiveAllElements(bool shown)
{
    for (Button* button : {statBtn, homeWorkBtn, lessonsBtn, feedbackBtn, eaBtn})
        button->SetActive(shown);
}

void UILessonPanel::SetActiveUIElements()
{
    const LessonsController* player = LessonsController::I();
    const bool inLesson = LessonsController::IsRunning();
    for (const SceneObject& object : hideObjects)
        object.SetActive(!inLesson);
    pauseBtn->SetActive(inLesson);

    // Testing inLesson first keeps player from being read when there may be none.
    const bool showSteps = inLesson && (player->isTeacherMode || player->showSkipBackButtons);
    textCountLesson->SetActive(showSteps);
    statesController->SetActive(showSteps);
    HideErrorText();
    if (!inLesson)
        CloseNulifyWindow(false);
}

void UILessonPanel::UpdateCountStatesText(int currState, int allStates) const
{
    // Steps count from 0 inside the player, so step 0 of 12 reads "1/12".
    textCountLesson->SetText(QString("%1/%2").arg(currState + 1).arg(allStates));
}

void UILessonPanel::ShowErrorText(const QString& error) const
{
    if (!LessonsController::IsTeacherMode())
        return;
    errorText->SetText(error);
    errorText->Object().Parent().SetActive(true);
}

// The buttons disappear during this call and not when the action runs. The caller stores the
// returned action as a close callback, which shows them again.
Action UILessonPanel::StepAside()
{
    const auto show = [this](bool shown) {
        SetActiveAllElements(shown);
        ShowMenuButton(shown);
    };
    show(false);
    return {this, [show] { show(true); }};
}

void UILessonPanel::ShowStat()
{
    if (auto* switcher = Singleton<IPanelSwitcher>::I()) {
        switcher->GoKelintaStatPanel(true);
        IStatPanel::onCloseCallback = StepAside();
    }
}

void UILessonPanel::ShowFeedBackPanel()
{
    if (auto* switcher = Singleton<IPanelSwitcher>::I()) {
        switcher->FeedbackToggle(true);
        UIFeedbackPanel::onCloseCallback = StepAside();
    }
}

void UILessonPanel::TryGoHomework()
{
    if (!Session::I()) // The scene runs on its own, and there is no room to go to.
        return;
    // From here on the player's device handlers return early, since they require Mode::Lesson, and
    // its OnDestroy leaves the mode alone.
    ISchoolRoom::mode = Mode::Default;
    TestStepGameManager::EndGame();
    if (SchoolSceneManager::I())
        SchoolSceneManager::GoHomework({this, &UILessonPanel::GameSceneLoaded});
}

void UILessonPanel::OnMenuOpened() const
{
    // Brings the menu back to its first page, whichever page was left open last time.
    ShowFirstPage();
    if (auto* scene = SchoolSceneManager::I())
        scene->Pause();
}

void UILessonPanel::OnMenuClosed() const
{
    if (auto* scene = SchoolSceneManager::I())
        scene->Continue();
    const SettingsConfig settings = GetSettingsConfig();
    LessonCache::SaveAppSettings(settings);
    // Without a player the volumes are only stored.
    if (const auto* player = LessonsController::I()) {
        player->controlAudio->SetVoiceVolume(settings.voiceVolume);
        player->controlAudio->SetSoundVolume(settings.soundsVolume);
    }
}

void UILessonPanel::HideAllPanelsInMenuWindow(const SceneObject& firstPanel) const
{
    for (const SceneObject& panel : menuPanels)
        panel.SetActive(false);
    // This comes after the loop because firstPanel may itself be one of menuPanels.
    firstPanel.SetActive(true);
}

void UILessonPanel::OpenAbacusPanel()
{
    // Opening triggers OnMenuOpened, which shows the first page, so that page can be hidden only
    // afterwards.
    menuLeanWindow->Open();
    ShowMenuPanel(false);
    abacusPanel->Show();
}

void UILessonPanel::SetToggleLang() const
{
    for (Button* button : langButtons)
        button->SetSelected(LanguageOf(button) == Session::Language);
}

void UILessonPanel::ChooseLanguage(SystemLanguage language) const
{
    if (auto* switcher = Singleton<IPanelSwitcher>::I())
        switcher->ChangeLanguage(static_cast<int>(language));
    if (auto* others = Singleton<ILanguageButtons>::I())
        others->ActivateLanguageButton(language);
    // The selection is read from Session::Language, so it is refreshed after the switcher has been
    // told of the change.
    SetToggleLang();
}

void UILessonPanel::SetAudioSliders(float sound, float voice) const
{
    soundSlider->SetValue(sound);
    voiceSlider->SetValue(voice);
}

// Without a player it asks for 0, that is, for a cleared abacus.
void UILessonPanel::SetNullifyWindowText()
{
    SetNullifyWindowText(LessonsController::I() ? LessonsController::I()->GetNeedNum() : 0);
}

void UILessonPanel::SetNullifyWindowText(int number)
{
    TestGameHelper::SetNullifyWindowText(number);
}

void UILessonPanel::SetNullifyNumber(int number)
{
    // Zero asks for a reset, while 7 gives "Выставь число 7".
    nullifyText->SetText(number == 0 ? Lang::Text("ResetAbacusText") : QString("Выставь число %1").arg(number));
    SetAskedNumber(number);
}

void UILessonPanel::CloseNulifyWindow(bool fromButton)
{
    constexpr float ReopenSeconds = 0.5f;
    nullifyLeanWindow->Close();
    // A later close with false overwrites the flag, which also calls off a reopening that is still
    // waiting.
    _closedNulifyByButton = fromButton;
    if (!fromButton)
        return;
    // If the pupil presses the button while the beads show 3, the window returns half a second
    // later unless they have reached 0 by then.
    const auto reopen = [this] {
        if (_closedNulifyByButton && TestStepGameManager::CurrentValue() != 0)
            OpenNullifyWindow();
    };
    ApiHelper::Invoke({this, reopen}, ReopenSeconds);
}
