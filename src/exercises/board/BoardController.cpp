/*
 * Drives the number text and the answer field of the board. Writing a number shows both and
 * empties the field, while input is switched on and off by separate calls.
 */
#include "exercises/board/BoardController.h"

void BoardController::OnCreate()
{
    ResetBoard();
    // ResetColor returns to this colour, so it is read before a verdict or a fade can change the
    // label.
    defaultColor = numberText->Color();
}

void BoardController::SetNumberString(const QString& numberStr) const
{
    ShowContent(true);
    inputField->SetText({});
    numberText->SetText(numberStr);
}

void BoardController::ShowContent(bool shown) const
{
    inputField->SetActive(shown);
    numberText->SetActive(shown);
}

void BoardController::ResetBoard()
{
    SetNumberString({});
    TextChange({});
}

void BoardController::ActivateInput(bool isSelect) const
{
    inputField->SetReadOnly(false);
    inputField->SetInteractable(true);
    // Puts the caret behind the last character, at position 2 for a text of "12".
    if (isSelect)
        inputField->SetCaretPosition(int(inputField->Text().size()));
    inputField->Focus();
}

void BoardController::DeactivateInput() const
{
    inputField->SetReadOnly(true);
    inputField->SetInteractable(false);
}

void BoardController::TextChange(const QString& value)
{
    // The caret is invisible in an empty field and faint, with alpha 50 of 255, once there is
    // text.
    SetCaretColor(QColor(101, 0, 0, value.isEmpty() ? 0 : 50));
}
