/*
 * Edits the bound field's text for the keys on the screen: symbols are added at its end, and
 * backspace drops its last character.
 */
#include "exercises/input/UINumpadInput.h"

#include "engine/input/Input.h"
#include "engine/widgets/Label.h"

void UINumpadInput::OnEnterNumber(Label* numberText)
{
    OnEnterSymbol(numberText->Text());
}

void UINumpadInput::OnEnterSymbol(const QString& symbol)
{
    // Without a focused field, a phone's own keyboard stays closed.
    if (QQuickItem* focused = Input::Selected().Item())
        focused->setFocus(false);
    if (!inputObj || inputObj->Text().size() >= inputObj->CharacterLimit())
        return;

    QString text = (inputObj->Text() + symbol).trimmed();
    // Typing 5 after "0" gives "05", which becomes "5"; a lone "0" stays.
    while (text.size() > 1 && (text.front() == u'0' || text.front() == u' '))
        text.remove(0, 1);
    inputObj->SetText(text);
}

void UINumpadInput::OnBackspase()
{
    if (!inputObj || inputObj->Text().isEmpty())
        return;
    inputObj->SetText(inputObj->Text().chopped(1).trimmed());
    ActivateInput();
}

void UINumpadInput::ActivateInput() const
{
    // Needs a bound field; OnBackspase has checked for one.
    inputObj->Focus();
    inputObj->SetCaretPosition(int(inputObj->Text().size()));
}
