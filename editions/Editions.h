#pragma once

#include "engine/platform/Edition.h"

/// The five programs. Each main.cpp runs one, and a journey starts one the same way.
namespace Editions {

Edition Ar();
Edition Student();
Edition School();
Edition Teacher();
/// The development build, which becomes one of the others on its first screen.
Edition Workbench();

/// The address of one of this folder's QML files.
QUrl File(const QString& baseName);

} // namespace Editions
