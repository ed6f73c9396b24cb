#pragma once

#include "exercises/input/AnswerInput.h"

/// The number pad on the screen.
class UINumpadInput : public AnswerInput
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnEnterNumber(Label* numberText) override;
    /// Leading zeros never stay in front of a number.
    Q_INVOKABLE void OnEnterSymbol(const QString& symbol) override;
    Q_INVOKABLE void OnBackspase() override;
    void ActivateInput() const;
};
