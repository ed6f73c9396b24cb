/*
 * Shows a profile as a button with a shortened name.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace Quillon {

/// One profile of an account.
class UIUser : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, leanButton)
    SCENE_REF(Label, userName)

public:
    // Counted without the dots: 25 characters stay whole, 26 become 25 plus "...".
    static constexpr int LongestName = 25;

    // Call once per row, as each call subscribes another action.
    void SetValues(const QString& name, const Action& action)
    {
        userName->SetText(name.size() > LongestName ? name.left(LongestName) + "..." : name);
        leanButton->onClick.Subscribe(action);
    }
};

} // namespace Quillon
