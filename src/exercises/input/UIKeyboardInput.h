#pragma once

#include "exercises/input/AnswerInput.h"

/// For typing straight into the field: it has nothing but a button to submit.
class UIKeyboardInput : public AnswerInput
{
    Q_OBJECT
    QML_ELEMENT
};
