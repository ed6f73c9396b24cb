#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Dropdown.h"

/// Declared inside a dropdown, tells its owner just before the list of options opens and closes.
class DropdownEx : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    Dropdown* Box() const { return Object().GetComponent<Dropdown>(); }

    Action OnCreateDropDownListCallback;
    Action OnDestroyDropDownListCallback;

protected:
    void OnCreate() override
    {
        if (Dropdown* box = Box()) {
            box->onExpanding.Subscribe(
                this, [this](bool opens) { (opens ? OnCreateDropDownListCallback : OnDestroyDropDownListCallback)(); });
        }
    }
};
