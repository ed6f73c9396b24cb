/*
 * Reduces the field's text to its digits on each change and lays them out again along the mask,
 * which also limits the length.
 */
#include "ui/inputs/InputNumberFormatter.h"

#include "ui/kit/core/Extensions.h"

QString InputNumberFormatter::Format(const QString& text, const QString& mask)
{
    QString digits = text;
    digits.removeIf([](QChar letter) { return !letter.isDigit(); });

    QString result;
    qsizetype placed = 0;
    for (const QChar place : mask) {
        // Stops before the next separator: with the default mask "123" gives "(123" and "12345"
        // gives "(123) 45". Digits beyond the last slot are dropped.
        if (placed == digits.size())
            break;
        result += place == '#' || place.isDigit() ? digits.at(placed++) : place;
    }
    return result;
}

void InputNumberFormatter::OnStart()
{
    _field = Object().GetComponent<Field>();
    if (!_field)
        return;
    _field->SetCharacterLimit(int(m_Format.size()));
    _field->onValueChanged.Subscribe(this, &InputNumberFormatter::OnValueChanged);
    Extensions::SetAsStandard(_field);
}

void InputNumberFormatter::OnValueChanged(const QString& text)
{
    const QString formatted = Format(text, m_Format);
    // Formatted text formats to itself, so a change raised by SetText ends here.
    if (formatted == _field->Text())
        return;
    _field->SetText(formatted);
    _field->SetCaretPosition(int(formatted.size()));
}
