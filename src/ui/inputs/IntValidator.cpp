/*
 * Parses the field's text, clamps the number and writes it back only if the text differs.
 */
#include "ui/inputs/IntValidator.h"

#include "foundation/text/Numbers.h"

void IntValidator::OnCreate()
{
    if (!textField)
        textField = Object().GetComponent<Field>();
    if (textField)
        textField->onEndEdit.Subscribe(this, &IntValidator::OnEndEdit);
}

void IntValidator::OnEndEdit(const QString& value)
{
    const int number = Numbers::ParseInt(value).value_or(minValue);
    // With a range of 1 to 10, "25" becomes "10" and "abc" becomes "1".
    const QString text = QString::number(std::max(minValue, std::min(number, maxValue)));
    if (textField && text != value)
        textField->SetText(text);
}

void IntValidator::Validate()
{
    if (textField)
        OnEndEdit(QString(textField->Text()));
}
