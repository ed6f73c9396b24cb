#pragma once

#include "engine/core/SceneObject.h"

namespace Utils::ScrollEx {

/// Gives a ScrollArea or ListBox that is not at its end a push, so that it coasts towards it.
void ScrollToBottom(const SceneObject& scrollView);

} // namespace Utils::ScrollEx

namespace ScrollEx = Utils::ScrollEx;
