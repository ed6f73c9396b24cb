/*
 * Turns topic and factor flags into the choices that GameSettings holds, and shows them. Flags are
 * lists in which the position is the topic or factor and a nonzero entry selects it; ThemeIds and
 * multiplierIds hold the positions chosen. UpdateMultipliers derives the factors from the button
 * captions, so it must run after each change of multiplierIds.
 */
#include "exercises/settings/GameSettings.h"

#include "app/session/Session.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "exercises/settings/UIThemesManager.h"
#include "net/records/AccessStatus.h"
#include "net/topics/KelintaUtility.h"

#include <numeric>

namespace {

/// The topic id of the first level of the plus game and the minus game.
constexpr int FirstOneWayTopic = 12;
/// The button of each factor, by rising factor.
constexpr std::array workaroundMultIds{0, 9, 8, 3, 4, 5, 7, 6, 1, 2};

} // namespace

// The first entry becomes the main topic on the chooser, so the order of the list matters.
void GameSettings::UpdateThemes(const std::vector<int>& preset)
{
    if (preset.empty())
        return;
    ThemeIds = preset;
    if (auto* chooser = UIThemesManager::I())
        chooser->SetMainThemeButtons(preset.front());
}

void GameSettings::UpdateThemeIds(::GameType gameType, const std::vector<int>& flags)
{
    std::vector<int> ids;
    // Runs downwards so that the highest topic comes first and becomes the main one. Flags 1, 0,
    // 1, 1 give 3, 2, 0; in the plus game the highest homework id is then 3 + 12 = 15.
    for (int id = int(flags.size()) - 1; id >= 0; --id) {
        if (flags[id] == 1)
            ids.push_back(id);
    }
    if (ids.empty())
        return;

    int& highest = Session::I()->MaxHomeworkId;
    if (gameType == ::GameType::Plus || gameType == ::GameType::Minus)
        highest = ids.front() + FirstOneWayTopic;
    else
        highest = gameType == ::GameType::PlusMinus ? ids.front() : 0;
    UpdateThemes(ids);
}

void GameSettings::UpdateTopicName(const std::vector<int>& flags, ::GameType gameType)
{
    if (!flags.empty())
        topicNameText->SetText(KelintaUtility::GetTopicShortName(gameType, flags));
}

void GameSettings::ShowChosenTopics()
{
    topic = Session::GetTopic(ThemeIds, KelintaUtility::GetTopicSize(GameType)).data;
    UpdateTopicName(topic, GameType);
}

// Users who may not change settings get the last topic alone, graduates get every topic, and
// others get the first. With 8 topics that means 7, then 0 to 7, then 0. A topic count of 0 still
// gives topic 0 in the first case.
void GameSettings::ResetThemes()
{
    const Session* session = Session::I();
    if (session && !session->SettingsAvailable()) {
        ThemeIds = {std::max(KelintaUtility::GetTopicSize(GameType) - 1, 0)};
    } else if (session && session->IsGraduate()) {
        ThemeIds.resize(KelintaUtility::GetTopicSize(GameType == ::GameType::PlusMinus ? GameType : ::GameType::Plus));
        std::iota(ThemeIds.begin(), ThemeIds.end(), 0);
    } else {
        ThemeIds = {0};
    }
    ShowChosenTopics();

    OptypeStr.clear();
    OpnumStr.clear();
    if (const auto* chooser = UIThemesManager::I())
        chooser->ResetThemesAdditionalOptions();
}

std::vector<Button*> GameSettings::MultiplierButtons() const
{
    return multnumbersPanel.GetComponentsInChildren<Button>();
}

// Flags at positions 1 and 2 choose buttons 9 and 8. Flags past the tenth are ignored, and with
// none set the earlier choice stays.
void GameSettings::SetMultipliers(const std::vector<int>& ids)
{
    std::vector<int> chosen;
    for (size_t i = 0; i < std::min(ids.size(), workaroundMultIds.size()); ++i) {
        if (ids[i] != 0)
            chosen.push_back(workaroundMultIds[i]);
    }
    if (!chosen.empty())
        multiplierIds = chosen;
    UpdateMultipliers();
}

// A second press takes a factor out again, except for the last one left, so there is always
// something to multiply by.
void GameSettings::MultiplierChange(int multiplierId)
{
    if (std::ranges::count(multiplierIds, multiplierId) == 0)
        multiplierIds.push_back(multiplierId);
    else if (multiplierIds.size() > 1)
        std::erase(multiplierIds, multiplierId);
    UpdateMultipliers();
    SetCalculateId(Calculate::Other);
}

void GameSettings::UpdateMultipliers()
{
    const std::vector<Button*> buttons = MultiplierButtons();
    for (Button* button : buttons)
        button->SetSelected(false);
    multipliers.clear();
    for (const int id : multiplierIds) {
        // The checked access throws on a position without a button, which makes the plain one
        // below it valid.
        buttons.at(id)->SetSelected(true);
        multipliers.push_back(buttons[id]->Text().toInt());
    }
}

void GameSettings::UpdateMultiplyNumbers()
{
    UpdateMultipliers();
    const Session& session = *Session::I();
    // The highest button position that is open: 3 opens buttons 0 to 3. A guest on the new API
    // keeps 0, the first button alone.
    int lastOpen = 0;
    if (Session::IsOldApi())
        lastOpen = AccessStatus::OldMultTopicToNormal(Session::MaxTopicId());
    else if (!session.IsGuest())
        lastOpen = std::max(Session::MaxTopicId() - AccessStatus::FirstMultTopicId, 0);

    const std::vector<Button*> buttons = MultiplierButtons();
    // MultiplierChange toggles, so a factor left in the list would be switched off by the loop
    // that is meant to choose them all.
    if (session.IsGraduate())
        multiplierIds.clear();
    for (int id = 0; id < int(buttons.size()); ++id) {
        buttons[id]->SetInteractable(id <= lastOpen && !session.IsGraduate());
        if (session.IsGraduate())
            MultiplierChange(id);
    }
}
