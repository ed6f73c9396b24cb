#pragma once

#include "ui/inputs/InputChecker.h"

namespace Utils::InputValidation {

/// The checks of one form.
class InputValidator : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(Utils::InputValidation::InputChecker, inputCheckers)

public:
    Q_INVOKABLE void Reset();
    /// Runs every check, also after a failure, so that all the warnings show at once.
    Q_INVOKABLE bool Validate();
};

} // namespace Utils::InputValidation

using Utils::InputValidation::InputValidator;
