/*
 * Shows one shared panel that asks a question and runs the callback chosen.
 */
#include "ui/dialogs/UIConfirmPanel.h"

#include "foundation/language/Lang.h"

void UIConfirmPanel::Ask(Action yes, Action no, const QString& text, const QString& yesText)
{
    if (UIConfirmPanel* panel = I()) {
        panel->SetActive(true);
        panel->Init(std::move(yes), std::move(no), text, yesText);
    }
}

void UIConfirmPanel::Init(Action yes, Action no, const QString& text, const QString& yesText)
{
    ++_questions;
    // A custom text without a `no` action leaves a plain message with a single button.
    noButton.SetActive(text.isEmpty() || no);
    messageText->SetRichText(text.isEmpty() ? Lang::Text("ConfirmationQuestionText") : text);
    yesButton->SetText(yesText.isEmpty() ? Lang::Text("YesButtonText") : yesText);
    yesCallback = std::move(yes);
    noCallback = std::move(no);
}

void UIConfirmPanel::Answer(const Action& callback)
{
    // Init raises the counter, so a changed value means that the panel already shows a new
    // question and must stay open.
    const int answered = _questions;
    callback();
    // The callback may have asked the next question.
    if (_questions == answered)
        SetActive(false);
}
