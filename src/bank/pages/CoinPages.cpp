/*
 * Sends cash-outs and top-ups, and passes their replies to the manager's FinishPayment.
 */
#include "bank/pages/CoinPages.h"

#include "bank/pages/BankUIManager.h"

void CoinPage::Hide()
{
    BankInputPage::Hide();
    BankUIManager::ShowInput(false);
}

void CoinPage::OnReply(const ApiResponse<BankApi::Status>& response)
{
    const bool succeeded = response.result && response.result->status;
    // A failed try keeps the amount in the field for another go.
    if (succeeded)
        inputField->SetText({});
    BankUIManager::I()->FinishPayment(succeeded, response.error);
}

void CashPage::Cash()
{
    BankUIManager& bank = *BankUIManager::I();
    // The balance comes first, so a refusal here leaves no payment open.
    if (bank.CheckBalance(Amount()) && bank.BeginPayment())
        BankApi::Cash(Amount(), {this, &CashPage::OnReply});
}

void ChargePage::Charge()
{
    if (BankUIManager::I()->BeginPayment())
        BankApi::Charge(Amount(), {this, &ChargePage::OnReply});
}
