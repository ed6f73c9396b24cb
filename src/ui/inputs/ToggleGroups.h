#pragma once

#include "engine/widgets/Toggle.h"
#include "ui/inputs/UIEx.h"

/// For groups of toggles whose captions are numbers. Hidden toggles count too.
namespace AR::Utils::UiEx {

inline Toggle* GetActiveToggle(const SceneObject& group)
{
    const std::vector<Toggle*> toggles = group.GetComponentsInChildren<Toggle>();
    const auto active = std::ranges::find_if(toggles, &Toggle::IsOn);
    return active != toggles.end() ? *active : nullptr;
}

/// Throws std::invalid_argument when the toggle carries no number.
inline int GetToggleInt(Toggle* toggle)
{
    const Label* caption = SceneObject(toggle).GetComponentInChildren<Label>();
    if (!caption)
        throw std::invalid_argument("The toggle has no caption");
    return UIEx::GetInt(caption);
}

/// Nothing while all toggles are off.
inline std::optional<int> GetActiveInt(const SceneObject& group)
{
    Toggle* active = GetActiveToggle(group);
    return active ? std::optional(GetToggleInt(active)) : std::nullopt;
}

inline void SetActiveInt(const SceneObject& group, int number)
{
    for (Toggle* toggle : group.GetComponentsInChildren<Toggle>())
        toggle->SetOn(GetToggleInt(toggle) == number);
}

} // namespace AR::Utils::UiEx
