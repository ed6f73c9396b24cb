#pragma once

#include "engine/core/SceneObject.h"

class Dropdown;
class Field;
class Label;

/// Reads controls. A text that is no number throws std::invalid_argument, a dropdown without options std::out_of_range.
namespace Utils::UIEx {

/// An option is its text, so the two are the same.
QString SelectedItem(const Dropdown* dropdown);
QString SelectedString(const Dropdown* dropdown);
int SelectedInt(const Dropdown* dropdown);
float SelectedFloat(const Dropdown* dropdown);

int GetInt(const Label* label);
int GetInt(const Field* field);

/// Activates `go`, and puts the first field shown on it into editing.
void ActivateFirstInput(const SceneObject& go);

} // namespace Utils::UIEx

namespace UIEx = Utils::UIEx;
