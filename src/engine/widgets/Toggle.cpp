#include "engine/widgets/Toggle.h"

void Toggle::SetOn(bool on)
{
    if (!Change(_on, on) || !isComponentComplete())
        return;
    if (on && exclusive) {
        for (const SceneObject& sibling : Object().Parent().Children()) {
            if (auto* other = qobject_cast<Toggle*>(sibling.Get()); other && other != this && other->exclusive)
                other->SetOn(false);
        }
    }
    Q_EMIT toggled(on);
    onValueChanged.Raise(on);
}

void Toggle::Activate()
{
    SetOn(exclusive || !_on);
    Button::Activate();
}
