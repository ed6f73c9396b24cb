#pragma once

#include "app/roles/GameRoles.h"
#include "engine/core/Singleton.h"

class Button;
class GameSettings;
class Label;
class ThemesGear;
class Toggle;

/// The topic chooser on the back of the settings board. The flash games choose in two steps: the main topic, then
/// the topics added below it. Guess-the-number chooses its digits in one.
class UIThemesManager : public Component, public Singleton<UIThemesManager>, public ITopicChooser
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/props/ThemesGear.h")
    Q_MOC_INCLUDE("engine/widgets/Toggle.h")
    Q_MOC_INCLUDE("exercises/settings/GameSettings.h")
    SCENE_REF(GameSettings, gameSettings)
    SCENE_REF(ThemesGear, themesGear)
    SCENE_REF(Label, headText)
    SCENE_OBJECT(themePlusAndMinusPanel)
    SCENE_OBJECT(themePlusMinusPanel)
    SCENE_OBJECT(themeGuessNumberPanel)
    SCENE_OBJECT(additionalOptionPanel)
    SCENE_REF(Button, randomBtn)
    SCENE_REF(Button, brainBtn)
    SCENE_REF(Button, oneStringBtn)
    SCENE_REF(Button, showGlyphsBtn)
    SCENE_REF(Button, allThemesBtn)
    SCENE_VALUE(QString, abacusSprite, {})
    SCENE_VALUE(QString, brainSprite, {})
    SCENE_REF(Toggle, symmetryToggle)
    SCENE_REF(Toggle, roundingToggle)
    SCENE_REF(Toggle, fiftyToggle)
    SCENE_REF(Toggle, hundredToggle)

public:
    void ThemesIconClicked();
    void OnThemeChoosen(int levelId);
    Q_INVOKABLE void OnSubmitThemes();
    Q_INVOKABLE void OnClose();
    Q_INVOKABLE void ToggleOneString() const;
    Q_INVOKABLE void ToggleBrain() const;
    Q_INVOKABLE void ToggleRandom() const;
    Q_INVOKABLE void ToggleGlyphs() const;
    /// Between the main topic alone and the main topic with all below it.
    Q_INVOKABLE void ToggleAllThemes();

    /// The school's limit has arrived: offers the level that this topic id stands for.
    void UpdateThemes(int preset) override;
    /// Offers a level as the main topic.
    void SetMainThemeButtons(int levelId);
    void UpdateRandomBtn(bool isOn) const;
    void UpdateOneStringBtn(bool isOn) const;
    void UpdateShowGlyphsBtn(bool isOn) const;
    void UpdateBrainBtn(bool isMental) const;
    void ResetThemesAdditionalOptions() const;
    void ThemePanelActive(bool isActive);

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    bool IsGuessNumber() const;
    bool IsPlusMinus() const;
    bool IsOneWay() const;
    /// By level.
    static std::vector<Button*> ButtonsOf(const SceneObject& panel);
    std::vector<Button*> TopicButtons() const;
    int LastOpenLevel() const;

    void ToggleDigit(int digit);
    void ToggleAddedTopic(int levelId);
    void BeginSecondStep();
    void ApplyOptions() const;
    void SetImprovedThemesButtons(const std::vector<int>& ids) const;
    void SetGuessNumberThemesButtons(const std::vector<int>& ids) const;
    void UpdateAllThemesBtn() const;
    void TurnTo(float degrees);

    bool primaryThemeChosen = false;
    /// Taken when the first step is confirmed without a click.
    int defaultThemeId = 0;
    int clickedThemeId = -1;
    RoutineHandle _turning;
};
