#pragma once

#include "exercises/input/AnswerInput.h"

/// Offers the right answer among five likely ones. A press enters its number and submits it.
class UIOlympicInput : public AnswerInput
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Six different numbers, one of them `answer`.
    static std::vector<int> MakeChoices(int answer);

    void SetCorrectAnswer(int answer) override;
    Q_INVOKABLE void OnEnterNumber(Label* numberText) override;
    void OnEnterSymbol(const QString& symbol) override;
    void OnBackspase() override;
};
