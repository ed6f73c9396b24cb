#pragma once

#include "app/props/EventManager.h"
#include "app/roles/PanelRoles.h"
#include "app/roles/SessionRoles.h"
#include "engine/core/Singleton.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "exercises/settings/ManualStarter.h"
#include "foundation/language/LanguageIdContainer.h"

/// The layer above the panels, with the application's settings and the school's message. It stores nothing itself.
class UIPublicPanel : public Component,
                      public Singleton<UIPublicPanel>,
                      public ISettingsLayer,
                      public ILanguageButtons,
                      public IProfileIcons
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(settingsPanel)
    SCENE_REF(Slider, soundSlider)
    /// Of the two kinds of dictation, which exclude each other.
    SCENE_REF(Toggle, toneToggle)
    SCENE_REF(Toggle, textToggle)
    SCENE_REF(Toggle, animationToggle)
    SCENE_REF(Toggle, hintToggle)
    SCENE_REF(Toggle, vsyncToggle)
    SCENE_REF(Label, frameRateText)
    /// Holds a button with a `LanguageIdContainer` for each language.
    SCENE_OBJECT(languagePanel)
    // The rest may be absent.
    SCENE_REF(Toggle, fullScreenToggle)
    /// Holds the panel and its buttons.
    SCENE_OBJECT(layer)
    SCENE_OBJECT(settingsButton)
    SCENE_OBJECT(socialButton)
    SCENE_OBJECT(socialPanel)
    SCENE_REF(Label, messageText)
    SCENE_LIST(Picture, facebookProfileIcons)
    /// A press on these, or on anything below them, leaves the settings open.
    SCENE_OBJECTS(ignoreObjects)

public:
    Q_INVOKABLE void ToggleSettings(bool isOn) override;
    Q_INVOKABLE void ToggleMessage(bool isOn) override;
    void ActivateLanguageButton(SystemLanguage language) override;
    void SetProfileIcons(const QImage& icon) override;

    Q_INVOKABLE void OnLanguageChange(LanguageIdContainer* container);
    Q_INVOKABLE static void OnSoundSliderChange(float volume);
    Q_INVOKABLE void OnAudioTypeChange() const;
    Q_INVOKABLE static void OnHintToggle(bool isOn);
    Q_INVOKABLE void OnFPS(int step);
    Q_INVOKABLE void OnVSync() const;
    Q_INVOKABLE void OnFullScreen() const;
    Q_INVOKABLE void OnShowAnimation() const;
    Q_INVOKABLE void OnResetAssetCache();
    Q_INVOKABLE static void OnFBLogin();
    Q_INVOKABLE static void Share();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MessageCallback(const QString& message) const { messageText->SetText(message); }
    void ChangeSocialButtonVisibility(bool isOn) const;
    void UpdateFPSText();
    void OnFocusChanged(const PressedObjects& components);
    void OnSceneLoaded(const QString& scene) const;

    int framesId = 0;
};
