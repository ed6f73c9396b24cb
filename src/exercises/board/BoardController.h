#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Field.h"
#include "engine/widgets/Label.h"

/// The board on which the numbers, the answer and the right answer appear.
class BoardController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, numberText)
    SCENE_REF(Field, inputField)
    VIEW_STATE(QColor, caretColor, CaretColor, Qt::transparent)

public:
    /// Shows the text, and an empty answer field.
    void SetNumberString(const QString& numberStr) const;
    /// Shows or hides the text and the field.
    void ShowContent(bool shown) const;
    void SetColor(const QColor& color) const { numberText->SetColor(color); }
    /// Green or red.
    void SetVerdict(bool isRight) const { SetColor(isRight ? Theme::Leaf() : Theme::Berry()); }
    void ResetColor() const { SetColor(defaultColor); }
    void FadeColor(float alpha) const { SetColor(Theme::faded(numberText->Color(), alpha)); }
    void ResetBoard();

    void ActivateInput(bool isSelect = true) const;
    void DeactivateInput() const;
    Q_INVOKABLE void TextChange(const QString& value);

Q_SIGNALS:
    void viewChanged();

protected:
    /// Not left to the start: the board is hidden until a game is already writing on it.
    void OnCreate() override;

private:
    QColor defaultColor;
};
