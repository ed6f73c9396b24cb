#pragma once

#include "device/roles/DeviceRoles.h"
#include "setup/wizard/WiFiSetup.h"

/// Opens the wizard for the device screens, which lie below it. It is there before the wizard's own scene is.
class SetupOpener : public Component, public ISetupWizard
{
    Q_OBJECT
    QML_ELEMENT

public:
    void OpenSetupWizard() override { WiFiSetup::Open(); }
};
