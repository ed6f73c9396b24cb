/*
 * Turns the settings board over to choose topics or digits, and writes each choice straight into
 * gameSettings->ThemeIds. ThemesIconClicked opens the panel for the game type, clicks arrive at
 * OnThemeChoosen, and OnSubmitThemes either moves on to the second step or closes the board. In
 * the flash games the front of ThemeIds is the main topic and the rest are added ones, an order
 * that the toggling and painting rely on. ThemePanelActive resets the step and the click, so the
 * board opens at its first step.
 */
#include "exercises/settings/UIThemesManager.h"

#include "app/camera/SceneCamera.h"
#include "app/props/ThemesGear.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "engine/widgets/Toggle.h"
#include "exercises/settings/GameSettings.h"
#include "exercises/settings/UIThemeBtn.h"

namespace {

constexpr int LastGuestLevel = 3;
/// The simple topics are open to every pupil.
constexpr int LastSimpleLevel = 7;
// Counts the main topic too, so four more can be added to it.
constexpr size_t MostPlusMinusTopics = 5;
constexpr size_t FewestDigits = 2;
constexpr float TurnSeconds = 1;
constexpr float TurnRate = 10;

bool Contains(const std::vector<int>& ids, int id)
{
    return std::ranges::count(ids, id) > 0;
}

// Counting is enough as long as the added topics are distinct and lie below the main one: {3, 0,
// 1, 2} has 4 entries, and 3 + 1 = 4. The list must not be empty.
bool HasAllBelowMain(const std::vector<int>& ids)
{
    return int(ids.size()) == ids.front() + 1;
}

} // namespace

void UIThemesManager::OnStart()
{
    themesGear->OnClicked.Subscribe(this, &UIThemesManager::ThemesIconClicked);
    ThemePanelActive(false);
}

void UIThemesManager::OnDisable()
{
    // The board may be left while it is turned over, or before it has turned all the way back.
    Object().SetLocalRotation({});
    if (themesGear)
        themesGear->SetEnabled(true);
}

bool UIThemesManager::IsGuessNumber() const
{
    return gameSettings->GameType == GameType::GuessNumber;
}

bool UIThemesManager::IsPlusMinus() const
{
    return gameSettings->GameType == GameType::PlusMinus;
}

bool UIThemesManager::IsOneWay() const
{
    return gameSettings->GameType == GameType::Plus || gameSettings->GameType == GameType::Minus;
}

void UIThemesManager::ThemesIconClicked()
{
    Session& session = *Session::I();
    if (!session.SettingsAvailable() || !(IsPlusMinus() || IsOneWay() || IsGuessNumber()))
        return;
    SceneCamera::FlyTo(SceneCameraPlace::Settings);
    ThemePanelActive(true);
    session.UpdateMaxTopicIds();
    Singleton<IPanelSwitcher>::I()->GoEmpty();
    TurnTo(180);
}

void UIThemesManager::OnClose()
{
    ThemePanelActive(false);
    gameSettings->ShowChosenTopics();
    SceneCamera::FlyTo(SceneCameraPlace::PreGame);
    themesGear->SetEnabled(true);

    IPanelSwitcher& panels = *Singleton<IPanelSwitcher>::I();
    if (gameSettings->GameType == GameType::Multiply)
        panels.GoKelintaMultiply(true);
    else if (IsGuessNumber())
        panels.GoGuessNumber();
    else
        panels.GoKelinta(false);
    TurnTo(0);
}

void UIThemesManager::TurnTo(float degrees)
{
    // Otherwise two turns could pull the board towards different angles when it is closed while
    // still opening.
    _turning.Stop();
    _turning = StartRoutine([this, target = QQuaternion::fromAxisAndAngle(0, 1, 0, degrees)]() -> Routine {
        for (float time = 0; time < TurnSeconds; time += Time::Delta()) {
            // Each frame covers a share of the angle that is left, 0.2 of it for a frame of 0.02
            // s, so the turn slows down. Such steps stop short of the target, which is why it is
            // set exactly after the loop.
            Object().SetLocalRotation(QQuaternion::slerp(Object().LocalRotation(), target, Time::Delta() * TurnRate));
            co_await NextFrame();
        }
        Object().SetLocalRotation(target);
    });
}

void UIThemesManager::ThemePanelActive(bool isActive)
{
    themeGuessNumberPanel.SetActive(isActive && IsGuessNumber());
    // This panel serves the mixed game, the next one plus alone or minus alone. TopicButtons has
    // to make the same choice, or it would paint the hidden panel.
    themePlusAndMinusPanel.SetActive(isActive && IsPlusMinus());
    themePlusMinusPanel.SetActive(isActive && !IsGuessNumber() && !IsPlusMinus());
    additionalOptionPanel.SetActive(isActive && !IsGuessNumber() && Session::I()->RoleId != Session::DEFAULT_ROLE_ID);
    allThemesBtn->SetActive(false);
    primaryThemeChosen = false;
    clickedThemeId = -1;
    if (!isActive)
        return;

    headText->SetKey(IsGuessNumber() ? "GuessDigitsHeadText" : "KelintaPanelTopicHeadText1");
    if (IsGuessNumber())
        SetGuessNumberThemesButtons(gameSettings->ThemeIds);
    else
        SetMainThemeButtons(gameSettings->ThemeIds.front());
}

void UIThemesManager::OnThemeChoosen(int levelId)
{
    if (IsGuessNumber()) {
        ToggleDigit(levelId);
    } else if (primaryThemeChosen) {
        ToggleAddedTopic(levelId);
    } else {
        // The whole list is replaced, since topics added under the former main topic may lie above
        // the new one.
        gameSettings->ThemeIds = {levelId};
        clickedThemeId = levelId;
        SetMainThemeButtons(levelId);
    }
    UpdateAllThemesBtn();
}

void UIThemesManager::ToggleDigit(int digit)
{
    // A reference, so the settings change at once. With {4, 7} a click on 7 changes nothing; with
    // {4, 7, 9} it leaves {4, 9}.
    std::vector<int>& digits = gameSettings->ThemeIds;
    if (!Contains(digits, digit))
        digits.push_back(digit);
    else if (digits.size() > FewestDigits)
        std::erase(digits, digit);
    SetGuessNumberThemesButtons(digits);
}

void UIThemesManager::ToggleAddedTopic(int levelId)
{
    std::vector<int>& ids = gameSettings->ThemeIds;
    // The main topic cannot be removed, which keeps the list from becoming empty and its front
    // from changing.
    if (levelId == ids.front())
        return;
    if (Contains(ids, levelId))
        std::erase(ids, levelId);
    else if (!IsPlusMinus() || ids.size() < MostPlusMinusTopics)
        ids.push_back(levelId);
    SetImprovedThemesButtons(ids);
}

void UIThemesManager::ToggleAllThemes()
{
    std::vector<int>& ids = gameSettings->ThemeIds;
    // Has to be read before the list is cut down to the main topic. {3, 1} becomes {3, 0, 1, 2},
    // and another press brings back {3}.
    const bool hadAll = HasAllBelowMain(ids);
    ids.resize(1);
    for (int id = 0; !hadAll && id < ids.front(); ++id)
        ids.push_back(id);
    SetImprovedThemesButtons(ids);
    UpdateAllThemesBtn();
}

void UIThemesManager::OnSubmitThemes()
{
    gameSettings->ForgetHomeworkId();
    if (IsGuessNumber()) {
        std::ranges::sort(gameSettings->ThemeIds);
        OnClose();
    } else if (primaryThemeChosen) {
        ApplyOptions();
        OnClose();
    } else {
        BeginSecondStep();
    }
}

void UIThemesManager::BeginSecondStep()
{
    primaryThemeChosen = true;
    headText->SetKey("KelintaPanelTopicHeadText2");
    std::vector<int>& ids = gameSettings->ThemeIds;
    // Without a click, a single stored topic gives way to the level on offer, which UpdateThemes
    // may have moved: stored {5}, offered 8, result {8}. A clicked topic stays, and so does a
    // longer stored list.
    if (ids.size() == 1 && ids.front() != clickedThemeId)
        ids = {defaultThemeId};
    clickedThemeId = -1;
    SetImprovedThemesButtons(ids);
    UpdateAllThemesBtn();
    if (IsOneWay())
        gameSettings->OnCapacityPress(0);
}

void UIThemesManager::ApplyOptions() const
{
    // When both toggles of a pair are on, rounding wins over symmetry, and hundred over fifty.
    gameSettings->OptypeStr = roundingToggle->IsOn() ? "rounding" : symmetryToggle->IsOn() ? "symmetry" : "";
    gameSettings->OpnumStr = hundredToggle->IsOn() ? "hundred" : fiftyToggle->IsOn() ? "fifty" : "";
}

void UIThemesManager::ToggleOneString() const
{
    gameSettings->SetOneString(!gameSettings->OneString());
}

void UIThemesManager::ToggleBrain() const
{
    const bool isMental = gameSettings->CalculateId() == Calculate::Mental;
    gameSettings->SetCalculateId(isMental ? Calculate::OnAbacus : Calculate::Mental);
}

void UIThemesManager::ToggleRandom() const
{
    gameSettings->SetRandom(!gameSettings->RandomNumbers());
}

void UIThemesManager::ToggleGlyphs() const
{
    gameSettings->SetShowGlyphs(!gameSettings->ShowGlyphs());
}

std::vector<Button*> UIThemesManager::ButtonsOf(const SceneObject& panel)
{
    // Callers use a button's index as its level, so the ids in a panel must run from 0 without
    // gaps or repeats. They don't check for null either, so each mark needs its Button.
    std::vector<UIThemeBtn*> marks = panel.GetComponentsInChildren<UIThemeBtn>();
    std::ranges::stable_sort(marks, {}, &UIThemeBtn::id);
    std::vector<Button*> buttons;
    for (const UIThemeBtn* mark : marks)
        buttons.push_back(mark->Object().GetComponentInParent<Button>());
    return buttons;
}

std::vector<Button*> UIThemesManager::TopicButtons() const
{
    return ButtonsOf(IsPlusMinus() ? themePlusAndMinusPanel : themePlusMinusPanel);
}

int UIThemesManager::LastOpenLevel() const
{
    const Session& session = *Session::I();
    // Below every level, so a graduate can press none of the topic buttons.
    if (session.IsGraduate())
        return -1;
    // A guest gets levels 0 to 3. For others a MaxTopicId of 4 still gives 7, and one of 12 gives
    // 12.
    if (IsPlusMinus())
        return session.IsGuest() ? LastGuestLevel : std::max(Session::MaxTopicId(), LastSimpleLevel);
    return IsOneWay() ? GameHelper::GetMaxHomeworkId(session.MaxHomeworkId) : std::numeric_limits<int>::max();
}

void UIThemesManager::UpdateThemes(int preset)
{
    // A slow reply must not paint over what has been chosen meanwhile.
    if (primaryThemeChosen)
        return;
    // For plus or minus the preset is converted as in LastOpenLevel. A topic already clicked
    // outranks the limit that has just arrived.
    const int limit = IsOneWay() ? GameHelper::GetMaxHomeworkId(preset) : preset;
    SetMainThemeButtons(clickedThemeId >= 0 ? clickedThemeId : limit);
}

void UIThemesManager::SetMainThemeButtons(int levelId)
{
    const std::vector<Button*> buttons = TopicButtons();
    const int lastOpen = LastOpenLevel();
    for (int id = 0; id < int(buttons.size()); ++id) {
        buttons[id]->SetInteractable(id <= lastOpen);
        buttons[id]->SetSelected(id <= levelId);
    }
    // A limit can exceed the panel, but the topic taken without a click must have a button.
    defaultThemeId = std::clamp(levelId, 0, int(buttons.size()) - 1);
}

void UIThemesManager::SetImprovedThemesButtons(const std::vector<int>& ids) const
{
    allThemesBtn->SetActive(IsOneWay());
    const std::vector<Button*> buttons = TopicButtons();
    for (int id = 0; id < int(buttons.size()); ++id) {
        // With {4, 1}, buttons 0 to 4 can be pressed, and 1 and 4 are lit. Nothing above the main
        // topic can be added, which HasAllBelowMain counts on.
        buttons[id]->SetInteractable(id <= ids.front() && !Session::I()->IsGraduate());
        buttons[id]->SetSelected(Contains(ids, id));
    }
}

void UIThemesManager::SetGuessNumberThemesButtons(const std::vector<int>& ids) const
{
    int digit = 0;
    for (Button* button : ButtonsOf(themeGuessNumberPanel))
        button->SetSelected(Contains(ids, digit++));
}

void UIThemesManager::UpdateAllThemesBtn() const
{
    allThemesBtn->SetSelected(HasAllBelowMain(gameSettings->ThemeIds));
}

void UIThemesManager::UpdateRandomBtn(bool isOn) const
{
    randomBtn->SetSelected(isOn);
}

void UIThemesManager::UpdateOneStringBtn(bool isOn) const
{
    oneStringBtn->SetSelected(isOn);
}

void UIThemesManager::UpdateShowGlyphsBtn(bool isOn) const
{
    showGlyphsBtn->SetSelected(isOn);
}

void UIThemesManager::UpdateBrainBtn(bool isMental) const
{
    brainBtn->SetIconName(isMental ? brainSprite : abacusSprite);
    brainBtn->caption->SetKey(isMental ? "Brain" : "Eabacus");
}

void UIThemesManager::ResetThemesAdditionalOptions() const
{
    // ApplyOptions reads these toggles when the second step is submitted.
    for (Toggle* option : {symmetryToggle, roundingToggle, fiftyToggle, hundredToggle})
        option->SetOn(false);
}
