/*
 * Collects the level buttons below this object, passes their clicks on to the owner together with
 * the group, and reports which levels are on. The toggles themselves hold the selection, so
 * nothing has to be kept in step with them. Init must run first, since `levels` is empty until
 * then.
 */
#include "teacher/game/ThemeButtonGroup.h"

namespace Panels::GameSettingsPanel {

void ThemeButtonGroup::Init(const Callback<ThemeButtonGroup&, TopicButton&>& onClick)
{
    levels = Object().GetComponentsInChildren<TopicButton>();
    for (TopicButton* button : levels) {
        themeType = TopicCode::Parse(button->topic).value_or(TopicCode()).family;
        // Each handler captures its own copy of `onClick`, so the caller's object may go away
        // after Init.
        button->toggle->onClick.Subscribe(this, [this, button, onClick] { onClick(*this, *button); });
    }
}

// This switches toggles off and never on: `button` keeps its state, and null clears the group.
void ThemeButtonGroup::SetTopic(const TopicButton* button)
{
    if (themeType != ThemeType::Mult)
        return;
    for (TopicButton* other : levels) {
        if (other != button)
            other->toggle->SetOn(false);
    }
}

TopicButtons ThemeButtonGroup::GetSelectedButtons() const
{
    TopicButtons selected;
    std::ranges::copy_if(levels, std::back_inserter(selected), [](TopicButton* one) { return one->toggle->IsOn(); });
    return selected;
}

int ThemeButtonGroup::GetSelectedLevel() const
{
    const TopicButtons selected = GetSelectedButtons();
    return selected.empty() ? 0 : selected.back()->level;
}

std::vector<int> ThemeButtonGroup::GetSelectedLevels() const
{
    std::vector<int> selected;
    std::ranges::transform(GetSelectedButtons(), std::back_inserter(selected), &TopicButton::level);
    return selected.empty() ? std::vector{DefaultLevel} : selected;
}

} // namespace Panels::GameSettingsPanel
