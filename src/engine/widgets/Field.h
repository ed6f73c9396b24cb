#pragma once

#include "engine/widgets/Label.h"

/// A text that the user edits. `Field` is one line, `TextBox` several.
class Field : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FieldBase)

public:
    enum class Content { Standard, Integer, Decimal, Email, Password };
    Q_ENUM(Content)

    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY changed)
    WIDGET_STATE(Content, contentType, ContentType, Content::Standard)
    /// 0 for none.
    WIDGET_STATE(int, characterLimit, CharacterLimit, 0)
    WIDGET_STATE(bool, readOnly, ReadOnly, false)
    WIDGET_STATE(QColor, color, Color, Theme::Ink())
    SCENE_REF(Label, placeholder)
    /// The skin's TextInput or TextEdit.
    SCENE_REF(QQuickItem, editor)

public:
    const QString& Text() const { return _text; }
    /// Raises the change event, as typing does.
    void SetText(const QString& text);
    void SetTextWithoutNotify(const QString& text);

    int CaretPosition() const;
    void SetCaretPosition(int position);
    bool IsFocused() const { return editor && editor->hasActiveFocus(); }
    Q_INVOKABLE void Focus();

    /// Asked about each typed or pasted character, with the text so far and the place. A null character refuses it.
    std::function<QChar(const QString& text, int index, QChar added)> onValidateInput;
    Event<const QString&> onValueChanged;
    /// The focus left, or Enter was pressed.
    Event<const QString&> onEndEdit;
    Event<const QString&> onSubmit;

    // For the skin.
    Q_INVOKABLE void TakeEdit(const QString& edited);
    Q_INVOKABLE void EndEdit();
    Q_INVOKABLE void Submit();

Q_SIGNALS:
    void valueChanged(const QString& text);
    void editEnded(const QString& text);
    void submitted();

protected:
    void componentComplete() override;

private:
    QChar Admit(const QString& text, int index, QChar added) const;
    void ShowText();

    QString _text;
};
