/*
 * Rewrites the field's text on each change, in two passes: minus signs first, then leading zeros
 * and blanks.
 */
#include "ui/inputs/InputFilter.h"

#include <QRegularExpression>

void InputFilter::OnStart()
{
    input = Object().GetComponent<Field>();
    if (input)
        input->onValueChanged.Subscribe(this, &InputFilter::OnValueChanged);
}

void InputFilter::OnValueChanged(const QString& text)
{
    if (!input)
        return;
    input->SetText(QString(text).remove('-'));
    QString number = input->Text().trimmed();
    if (number.size() <= 1)
        return;
    static const QRegularExpression padding("^[0 ]+");
    // "007" becomes "7", while "00" is stripped to nothing and so becomes "0".
    number.remove(padding);
    input->SetText(number.isEmpty() ? "0" : number);
}
