/*
 * Opens the WiFi setup wizard through ISetupWizard, which gets neither the parent nor the index.
 */
#include "teacher/devices/SetupWizardLink.h"

#include "device/roles/DeviceRoles.h"

namespace Quillon::SetupWizardLink {

void Show(const SceneObject&, int)
{
    ISetupWizard::Open();
}

void Hide() {}

bool IsInProgress()
{
    return false;
}

void OnHidden(const Action&) {}

} // namespace Quillon::SetupWizardLink
