/*
 * Puts the session's text for `key` into the label on the same object, if there is one.
 */
#include "ui/texts/TextLocalization.h"

#include "app/session/Session.h"
#include "engine/widgets/Label.h"

void TextLocalization::UpdateView()
{
    if (auto* label = Object().GetComponent<Label>())
        label->SetRichText(Session::GetLanguageString(key, ""));
}
