/*
 * Switches on a press, and keeps at most one exclusive toggle on among siblings when one is
 * switched on.
 */
#include "engine/widgets/Toggle.h"

void Toggle::SetOn(bool on)
{
    if (!Change(_on, on) || !isComponentComplete())
        return;
    if (on && _exclusive) {
        for (const SceneObject& sibling : Object().Parent().Children()) {
            if (auto* other = qobject_cast<Toggle*>(sibling.Get()); other && other != this && other->_exclusive)
                other->SetOn(false);
        }
    }
    Q_EMIT toggled(on);
    onValueChanged.Raise(on);
}

void Toggle::Activate()
{
    // Pressing an exclusive toggle that is on leaves it on.
    SetOn(_exclusive || !_on);
    Button::Activate();
}
