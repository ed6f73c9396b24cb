#pragma once

#include "engine/core/Callback.h"
#include "engine/core/SceneObject.h"

/// What the teacher's screens ask of the WiFi setup wizard.
namespace Quillon::SetupWizardLink {

void Show(const SceneObject& parent, int index);
void Hide();
bool IsInProgress();
void OnHidden(const Action& handler);

} // namespace Quillon::SetupWizardLink
