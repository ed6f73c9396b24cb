#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Field.h"
#include "exercises/input/INumpadInput.h"

/// What the inputs share: the bound field, the buttons below the component, and submitting.
class AnswerInput : public Component, public INumpadInput
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    SceneObject MyObject() const override { return Object(); }
    /// As the first button is.
    bool IsInteractable() const override;
    void SetInteractable(bool value) override;
    Field* InputObj() const override { return inputObj; }
    void SetInputObj(Field* field) override { inputObj = field; }

    void Init(Field* field, ISubmitAcceptor* submitObj) override;
    void SetCorrectAnswer(int /*answer*/) override {}
    void OnEnterNumber(Label* /*numberText*/) override {}
    void OnEnterSymbol(const QString& /*symbol*/) override {}
    void OnBackspase() override {}
    /// An empty field submits "0".
    Q_INVOKABLE void OnSubmit() override;

protected:
    QPointer<Field> inputObj;
    Action submitTo;
};
