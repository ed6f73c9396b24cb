/*
 * Readies an answer field and its buttons for input and passes the submit on to the acceptor given
 * to `Init`.
 */
#include "exercises/input/AnswerInput.h"

#include "engine/widgets/Button.h"

bool AnswerInput::IsInteractable() const
{
    // The first button speaks for all, as `SetInteractable` sets them alike; without buttons the
    // answer is false.
    const auto* first = Object().GetComponentInChildren<Button>();
    return first && first->IsInteractable();
}

void AnswerInput::SetInteractable(bool value)
{
    for (Button* button : Object().GetComponentsInChildren<Button>())
        button->SetInteractable(value);
}

void AnswerInput::Init(Field* field, ISubmitAcceptor* submitObj)
{
    inputObj = field;
    submitTo = ISubmitAcceptor::Later(submitObj);
    SetActive(true);
    SetInteractable(true);
    if (inputObj)
        inputObj->SetText({});
}

void AnswerInput::OnSubmit()
{
    // A blank answer is submitted as 0.
    if (inputObj && inputObj->Text().trimmed().isEmpty())
        inputObj->SetText("0");
    submitTo();
}
