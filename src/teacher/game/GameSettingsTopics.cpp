/*
 * Turns the theme buttons' state into the topic text, ids and factors of an example. ChangeMode
 * swaps two saved selections over the same buttons, and SetThemes puts a selection onto the groups
 * now shown. The getters read the buttons directly or, once an enhance selection has been saved,
 * join it with the main topic. The saved lists hold pointers to buttons, which must therefore
 * outlive them.
 */
#include "teacher/game/GameSettingsPanel.h"

namespace Quillon {
namespace {

/// The flash games count their topics from the first with friends.
constexpr int FirstFlashTopic = 12;

void AddOnce(std::vector<int>& ids, int id)
{
    if (std::ranges::count(ids, id) == 0)
        ids.push_back(id);
}

} // namespace

std::vector<GameSettingsPanel::ThemeButtonGroup*> GameSettingsPanel::ShownGroups() const
{
    std::vector<ThemeButtonGroup*> shown;
    std::ranges::copy_if(_themeButtonsGroups, std::back_inserter(shown), &Component::IsActive);
    return shown;
}

// Groups before the clicked one keep at most their last level and those after it lose theirs, but
// ThemeButtonGroup::SetTopic applies this to multiplication alone; other families stay as they
// are.
void GameSettingsPanel::SetTopic(ThemeButtonGroup& clicked, TopicButton& button)
{
    if (_enhanceMode)
        return;
    bool isPast = false;
    for (ThemeButtonGroup* group : _themeButtonsGroups) {
        if (group == &clicked) {
            group->SetTopic(&button);
            isPast = true;
        } else if (isPast) {
            group->ClearTopic();
        } else {
            group->SetMaxTopic();
        }
    }
}

void GameSettingsPanel::ChangeMode(bool value)
{
    if (std::exchange(_enhanceMode, value) == value)
        return;
    // The selection being left is saved before SetThemes overwrites the toggles; on entering the
    // enhance mode that is the general one.
    TopicButtons& left = (value ? _generalTopics : _enhanceTopics).emplace();
    for (const ThemeButtonGroup* group : _themeButtonsGroups) {
        // A factor that was chosen on the multiplication tab is no topic of these games.
        if (group->themeType != ThemeType::Mult)
            std::ranges::copy(group->GetSelectedButtons(), std::back_inserter(left));
    }
    SetThemes((value ? _enhanceTopics : _generalTopics).value_or(TopicButtons()));
}

void GameSettingsPanel::InitThemes(bool reset)
{
    const auto shown = ShownGroups();
    if (reset || shown.empty() || shown.front()->GetSelectedLevel() == 0)
        SetThemes({});
}

void GameSettingsPanel::SetThemes(const TopicButtons& chosen)
{
    for (const ThemeButtonGroup* group : ShownGroups()) {
        for (TopicButton* button : group->levels)
            button->toggle->SetOn(std::ranges::any_of(chosen, [&](TopicButton* one) { return one->Equals(*button); }));
    }
}

// The last shown group with a choice wins; without a choice, the first shown group stands in at
// level 2. With S4 and B3 on, the result is "B3". With no group shown it is empty.
QString GameSettingsPanel::GetTopic() const
{
    QString topic;
    for (const ThemeButtonGroup* group : ShownGroups()) {
        const int level = group->GetSelectedLevel();
        if (level != 0 || topic.isEmpty())
            topic = group->ThemeShortName() + QString::number(level != 0 ? level : ThemeButtonGroup::DefaultLevel);
    }
    return topic;
}

int GameSettingsPanel::GetTopicId() const
{
    return AccessStatus::GetOldTopic(GetTopic()) - (currentGameType == GameType::Dad ? 0 : FirstFlashTopic);
}

std::vector<int> GameSettingsPanel::GetTopicIds() const
{
    // A topic_id of 14 becomes 2 for the flash games and stays 14 for the others.
    const bool isFlash = currentGameType == GameType::Flash || currentGameType == GameType::FlashMinus;
    const int offset = isFlash ? FirstFlashTopic : 0;
    std::vector<int> ids;
    // Once set, even an empty enhance list leads here and leaves just the main topic.
    if (_enhanceTopics) {
        if (_enhanceMode && (!_generalTopics || _generalTopics->empty()))
            return {};
        for (const TopicButton* button : *_enhanceTopics)
            AddOnce(ids, button->topic_id - offset);
        AddOnce(ids, _enhanceMode ? _generalTopics->back()->topic_id - offset : GetTopicId());
        return ids;
    }
    for (const ThemeButtonGroup* group : ShownGroups()) {
        for (const TopicButton* button : group->GetSelectedButtons())
            AddOnce(ids, button->topic_id - offset);
    }
    return ids;
}

std::vector<int> GameSettingsPanel::GetFactors() const
{
    const auto shown = ShownGroups();
    return shown.empty() ? std::vector{ThemeButtonGroup::DefaultLevel} : shown.front()->GetSelectedLevels();
}

} // namespace Quillon
