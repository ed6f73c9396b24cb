/*
 * Ties the next button to the field's content on every frame. Submit tests the content itself,
 * because the keypad's Entry key calls it without the button.
 */
#include "bank/pages/BankInputPage.h"

#include "engine/platform/Platform.h"
#include "foundation/text/Numbers.h"

void BankInputPage::Show()
{
    UIPage::Show();
    // A phone's own keyboard would cover the ATM.
    inputField->SetReadOnly(Platform::IsMobile());
}

void BankInputPage::Submit()
{
    if (nextButton && IsFilledIn())
        ToNext();
}

int BankInputPage::Amount() const
{
    return Numbers::ParseInt(Text()).value_or(0);
}

void BankInputPage::OnFrame()
{
    if (nextButton)
        nextButton->SetInteractable(IsFilledIn());
}
