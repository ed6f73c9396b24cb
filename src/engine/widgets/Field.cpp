/*
 * Keeps the stored text and the skin's editor in step, in both directions. A user's edit comes in
 * through TakeEdit, which passes the new characters through Admit one at a time and hands the
 * result to SetText. SetText stores the text, has ShowText write it to the editor, and then raises
 * the change events. ShowText skips a text that the editor already has, and TakeEdit skips one
 * that is already stored, so an echo between the two dies out.
 */
#include "engine/widgets/Field.h"

void Field::SetText(const QString& text)
{
    const QString before = _text;
    SetTextWithoutNotify(text);
    if (_text != before && isComponentComplete()) {
        const QString now = _text; // A handler may set another.
        Q_EMIT valueChanged(now);
        onValueChanged.Raise(now);
    }
}

void Field::SetTextWithoutNotify(const QString& text)
{
    // Only the limit applies here. A text set by code does not go through Admit, so neither the
    // content type nor the validator sees it.
    Change(_text, _characterLimit > 0 ? text.left(_characterLimit) : text);
    ShowText();
}

int Field::CaretPosition() const
{
    return editor ? editor->property("cursorPosition").toInt() : 0;
}

void Field::SetCaretPosition(int position)
{
    if (editor)
        editor->setProperty("cursorPosition", std::clamp(position, 0, int(_text.size())));
}

void Field::Focus()
{
    if (editor)
        editor->forceActiveFocus();
}

void Field::TakeEdit(const QString& edited)
{
    if (edited == _text)
        return;
    // An edit replaces one stretch of the text, and leaves the caret at its end.
    const auto shorter = int(std::min(edited.size(), _text.size()));
    // The tail may not reach back past the caret. When "aa" becomes "aaa" with the caret at 3, the
    // tail is 0 and the new letter counts as typed at 2; without that bound it would count as
    // typed at 0.
    int tail = 0;
    while (tail < std::min(shorter, int(edited.size()) - CaretPosition()) &&
           edited.rbegin()[tail] == _text.crbegin()[tail])
        ++tail;
    int caret = 0;
    while (caret < shorter - tail && edited[caret] == _text[caret])
        ++caret;

    // Starts from the old text without the replaced stretch and admits the new characters singly.
    // Pasting "a3" after "12" in an Integer field refuses the "a", and gives "123" with the caret
    // at 3.
    QString text = _text.left(caret) + _text.right(tail);
    for (const QChar typed : edited.mid(caret, edited.size() - tail - caret)) {
        if (const QChar admitted = Admit(text, caret, typed); !admitted.isNull())
            text.insert(caret++, admitted);
    }
    if (text != edited) {
        // ShowText and the clamp in SetCaretPosition both read _text, so it holds the corrected
        // text for a moment. The old text is put back so that SetText still finds a change to
        // report.
        const QString before = std::exchange(_text, text);
        ShowText();
        SetCaretPosition(caret);
        _text = before;
    }
    SetText(text);
}

void Field::EndEdit()
{
    const QString text = _text;
    Q_EMIT editEnded(text);
    onEndEdit.Raise(text);
}

void Field::Submit()
{
    Q_EMIT submitted();
    onSubmit.Raise(QString(_text));
}

void Field::componentComplete()
{
    Widget::componentComplete();
    ShowText();
}

QChar Field::Admit(const QString& text, int index, QChar added) const
{
    if (_characterLimit > 0 && text.size() >= _characterLimit)
        return {};
    // A validator replaces the content type's rules, but not the character limit above.
    if (onValidateInput)
        return onValidateInput(text, index, added);

    const bool isDigit = added >= '0' && added <= '9';
    const bool isSign = added == '-' && index == 0 && !text.startsWith('-');
    const bool isPoint = (added == '.' || added == ',') && !text.contains('.') && !text.contains(',');
    switch (_contentType) {
    case Content::Integer: return isDigit || isSign ? added : QChar();
    case Content::Decimal: return isDigit || isSign || isPoint ? added : QChar();
    case Content::Email: return added.isSpace() ? QChar() : added;
    default: return added;
    }
}

void Field::ShowText()
{
    if (editor && editor->property("text") != _text)
        editor->setProperty("text", _text);
}
