/*
 * Passes both calls on to the form's checkers, skipping null entries; a form without checkers
 * counts as valid.
 */
#include "ui/inputs/InputValidator.h"

void InputValidator::Reset()
{
    for (InputChecker* checker : inputCheckers) {
        if (checker)
            checker->Reset();
    }
}

bool InputValidator::Validate()
{
    bool valid = true;
    for (InputChecker* checker : inputCheckers) {
        if (checker && !checker->Validate())
            valid = false;
    }
    return valid;
}
