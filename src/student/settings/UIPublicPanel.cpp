/*
 * Runs the settings and message panels and the buttons that open them. ToggleSettings reads the
 * current values into the controls on opening, and the handlers write a changed control straight
 * back to Session or AudioController, with no separate step to apply. The buttons start hidden:
 * the settings button waits for the main scene, the social button for a change of permissions. A
 * change of focus to anything outside the settings closes them.
 */
#include "student/settings/UIPublicPanel.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/scenes/GameHelper.h"
#include "app/services/SocialManager.h"
#include "app/session/Session.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Application.h"
#include "exercises/dictation/AudioController.h"
#include "ui/dialogs/UIConfirmPanel.h"
#include "ui/overlays/UIHint.h"

#include <QQuickWindow>

namespace {

// The last entry of FrameRates is the one shown as having no limit.
constexpr int LastFrameRateId = int(Session::FrameRates.size()) - 1;

/// The school edition reaches its settings through the lesson menu.
bool HasButtons()
{
    return !Session::IS_SCHOOL_APP();
}

} // namespace

void UIPublicPanel::OnStart()
{
    // Without an active social service the icon's parent is hidden, which takes along whatever
    // else sits in it.
    if (const auto* social = SocialManager::I(); !social || !social->IsFBActive()) {
        for (const auto& icon : facebookProfileIcons)
            icon->Object().Parent().SetActive(false);
    }
    ToggleSettings(false);
    ToggleMessage(false);
    socialButton.SetActive(false);
    settingsButton.SetActive(false);
    Session::OnPermissionsChange.Subscribe(this, &UIPublicPanel::ChangeSocialButtonVisibility);
}

void UIPublicPanel::OnEnable()
{
    Scenes::OnLoaded().Subscribe(this, &UIPublicPanel::OnSceneLoaded);
    EventManager::OnFocusChange.Subscribe(this, &UIPublicPanel::OnFocusChanged);
}

void UIPublicPanel::OnDisable()
{
    Scenes::OnLoaded().Unsubscribe(this);
    EventManager::OnFocusChange.Unsubscribe(this);
}

void UIPublicPanel::OnSceneLoaded(const QString& scene) const
{
    if (scene == u"main" && HasButtons())
        settingsButton.SetActive(true);
}

void UIPublicPanel::OnFocusChanged(const PressedObjects& components)
{
    // A pressed object counts as inside if it is the panel or an ignored object, or lies anywhere
    // within one.
    const auto isIgnored = [this](const SceneObject& pressed) {
        const auto holdsIt = [&](const SceneObject& object) { return pressed == object || pressed.IsWithin(object); };
        return holdsIt(settingsPanel) || std::ranges::any_of(ignoreObjects, holdsIt);
    };
    // One ignored object among those pressed keeps the settings open. An empty list also closes
    // them, as none_of is then true.
    if (std::ranges::none_of(components, isIgnored))
        ToggleSettings(false);
}

void UIPublicPanel::ChangeSocialButtonVisibility(bool isOn) const
{
    const Session& session = *Session::I();
    // Graduates and teachers do not get the button, even with the permission on.
    if (HasButtons())
        socialButton.SetActive(isOn && !session.IsGraduate() && !session.IsTeacher());
}

void UIPublicPanel::ToggleSettings(bool isOn)
{
    settingsPanel.SetActive(isOn);
    if (!isOn)
        return;
    const AudioController& audio = *AudioController::I();
    // The controls are set without notifying, or loading them would run their handlers; the hint
    // toggle's, for one, forces hints to show.
    hintToggle->SetOnWithoutNotify(Session::ShowHints);
    animationToggle->SetOnWithoutNotify(Session::ShowAnimation());
    soundSlider->SetValueWithoutNotify(audio.ASource->Volume());
    toneToggle->SetOnWithoutNotify(audio.AType);
    // Tone and text are two views of the one flag AType, so they are set as opposites.
    textToggle->SetOnWithoutNotify(!audio.AType);
    vsyncToggle->SetOnWithoutNotify(Application::VSync());
    // The toggle is optional. The window itself is asked, so the toggle shows the state it is
    // really in.
    if (fullScreenToggle)
        fullScreenToggle->SetOnWithoutNotify(fullScreenToggle->window()->visibility() == QWindow::FullScreen);
    UpdateFPSText();
    ActivateLanguageButton(Session::Language);
}

void UIPublicPanel::ToggleMessage(bool isOn)
{
    socialPanel.SetActive(isOn);
    if (!isOn || !messageText)
        return;
    // Clears the previous message so that it is not on show while the new one loads.
    messageText->SetText({});
    Session::I()->LoadMessage({this, &UIPublicPanel::MessageCallback});
}

void UIPublicPanel::ActivateLanguageButton(SystemLanguage language)
{
    // The id sits on an object inside the button, so the selection is set on the parent. Buttons
    // of other languages are deselected in the same pass.
    for (const auto* container : languagePanel.GetComponentsInChildren<LanguageIdContainer>())
        container->Object().GetComponentInParent<Button>()->SetSelected(container->id == int(language));
}

void UIPublicPanel::SetProfileIcons(const QImage& icon)
{
    for (const auto& picture : facebookProfileIcons)
        picture->SetImage(icon);
}

void UIPublicPanel::OnLanguageChange(LanguageIdContainer* container)
{
    // With a panel switcher the change is left to it; otherwise the language is set here and the
    // texts are refreshed separately.
    if (auto* panels = Singleton<IPanelSwitcher>::I()) {
        panels->ChangeLanguage(container->id);
    } else {
        Session::ChangeLanguage(SystemLanguage(container->id));
        GameHelper::ResetTextLanguage();
    }
    ActivateLanguageButton(SystemLanguage(container->id));
    // The frame rate text is put together in code, so it has to be rebuilt in the new language.
    UpdateFPSText();
}

void UIPublicPanel::OnSoundSliderChange(float volume)
{
    AudioController::I()->ASource->SetVolume(volume);
    AudioController::I()->SaveAudioSettings();
}

void UIPublicPanel::OnAudioTypeChange() const
{
    // Reading the tone toggle is enough, since the text toggle shows its opposite.
    AudioController::I()->AType = toneToggle->IsOn();
}

void UIPublicPanel::OnHintToggle(bool isOn)
{
    Session::SetHintShow(isOn);
    // Switching hints off needs no pass over the scene here; switching on shows the existing ones
    // at once.
    if (!isOn)
        return;
    for (UIHint* hint : SceneObject::Root().GetComponentsInChildren<UIHint>())
        hint->ForceShow();
}

void UIPublicPanel::OnFPS(int step)
{
    // The clamp stops at both ends: from index 0 a step of -1 stays at 0.
    Session::SetFPS(Session::FrameRates[std::clamp(framesId + step, 0, LastFrameRateId)]);
    UpdateFPSText();
}

void UIPublicPanel::UpdateFPSText()
{
    // The index is read back from Session, so the next step starts from the rate in force.
    framesId = Session::GetFrameRateId();
    const QString rate = framesId == LastFrameRateId ? Session::GetLanguageString("no_limits")
                                                     : QString::number(Application::TargetFrameRate());
    frameRateText->SetText(Session::GetLanguageString("fps_prefix") + ": " + rate);
}

void UIPublicPanel::OnVSync() const
{
    Session::SetVSync(vsyncToggle->IsOn());
}

void UIPublicPanel::OnFullScreen() const
{
    if (fullScreenToggle)
        Session::SetFullScreen(fullScreenToggle->IsOn());
}

void UIPublicPanel::OnShowAnimation() const
{
    Session::SetShowAnimation(animationToggle->IsOn());
}

void UIPublicPanel::OnResetAssetCache()
{
    ToggleSettings(false);
    // Nothing is reset here; ResetAssetCache is handed to the confirm panel as its callback.
    UIConfirmPanel::Ask({Session::I(), &Session::ResetAssetCache});
}

void UIPublicPanel::OnFBLogin()
{
    SocialManager::I()->FBLogin();
}

void UIPublicPanel::Share()
{
    SocialManager::I()->Share();
}
