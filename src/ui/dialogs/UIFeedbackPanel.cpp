/*
 * Checks the message and then the address, turns what it refuses to Theme::Berry, and sends the
 * rest through Session, whose answer arrives in FeedbackResponse. The loading display goes up just
 * before the request and comes down first in the answer. OnCreate must read the colours before any
 * marking, because unmarking puts those stored colours back.
 */
#include "ui/dialogs/UIFeedbackPanel.h"

#include "app/popups/PopupController.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "engine/widgets/RichText.h"
#include "net/topics/KelintaTexts.h"

namespace {

constexpr float FailureSeconds = 5;

} // namespace

void UIFeedbackPanel::OnCreate()
{
    defaultMessagePlaceholderColor = message->placeholder->Color();
    defaultEmailPlaceHolderColor = email->placeholder->Color();
    defaultEmailColor = email->Color();
}

void UIFeedbackPanel::Init()
{
    MarkMessage(false);
    MarkEmail(false);
    message->SetText({});
    email->SetText(Session::I()->CurrentEmail);
}

void UIFeedbackPanel::Send()
{
    const bool isBlank = message->Text().trimmed().isEmpty();
    MarkMessage(isBlank);
    if (isBlank) {
        message->SetText({}); // Blanks would hide the red placeholder.
        return;
    }

    // Reached only when the message has text, so one press reports at most one fault.
    const bool isProper = KelintaUtility::IsProperEmail(email->Text());
    MarkEmail(!isProper);
    if (!isProper) {
        Session::ShowMessage("WrongLoginFormat");
        return;
    }

    GameHelper::ShowLoading(true);
    Session::I()->SendFeedback(email->Text(), message->Text(), {this, &UIFeedbackPanel::FeedbackResponse});
}

void UIFeedbackPanel::FeedbackResponse(const std::optional<QString>& callbackMessage)
{
    GameHelper::ShowLoading(false);
    // No value means success. A value, even an empty one, counts as failure, and is escaped so
    // that markup characters in it show as text.
    if (!callbackMessage)
        Session::ShowMessage("MessageSuccessfullySent");
    else if (auto* popups = PopupController::I())
        popups->Show(RichText::Escape(*callbackMessage), FailureSeconds);
}

void UIFeedbackPanel::OnClose()
{
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->FeedbackToggle(false);
}

void UIFeedbackPanel::Close()
{
    SetActive(false);
    // The exchange empties the static callback before running it, so a second Close can't run it
    // again, and one set during the call is kept.
    std::exchange(onCloseCallback, {})();
}

void UIFeedbackPanel::MarkMessage(bool refused)
{
    message->placeholder->SetColor(refused ? Theme::Berry() : defaultMessagePlaceholderColor);
}

void UIFeedbackPanel::MarkEmail(bool refused)
{
    email->SetColor(refused ? Theme::Berry() : defaultEmailColor);
    email->placeholder->SetColor(refused ? Theme::Berry() : defaultEmailPlaceHolderColor);
}
