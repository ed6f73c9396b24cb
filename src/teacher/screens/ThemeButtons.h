#pragma once

#include "engine/core/Component.h"
#include "net/topics/TopicCode.h"

namespace Quillon {

/// Marks a button of a topic family.
class ThemeButton : public Component
{
    Q_OBJECT
    QML_ELEMENT
};

struct ThemeButtons
{
    ThemeType theme = ThemeType::None;
    std::shared_ptr<ThemeButtons> buttons;
};

} // namespace Quillon
