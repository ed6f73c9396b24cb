#pragma once

#include "net/topics/TopicCode.h"
#include "teacher/game/TopicButton.h"

namespace Panels::GameSettingsPanel {

using TopicButtons = std::vector<TopicButton*>;

/// The levels of one topic family. Any number of them can be chosen, but only one factor of multiplication.
class ThemeButtonGroup : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Stands in when none is chosen.
    static constexpr int DefaultLevel = 2;

    void Init(const Callback<ThemeButtonGroup&, TopicButton&>& onClick);
    /// "S", "B", "F", "FB" or "M".
    QString ThemeShortName() const { return Object().Name(); }

    void SetTopic(const TopicButton* button);
    void SetMaxTopic() { SetTopic(levels.empty() ? nullptr : levels.back()); }
    void ClearTopic() { SetTopic(nullptr); }

    TopicButtons GetSelectedButtons() const;
    /// The last chosen one; 0 for none.
    int GetSelectedLevel() const;
    std::vector<int> GetSelectedLevels() const;

    ThemeType themeType = ThemeType::None;
    /// In scene order.
    TopicButtons levels;
};

} // namespace Panels::GameSettingsPanel
