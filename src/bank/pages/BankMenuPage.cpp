/*
 * Shows the customer's balance and card number, and asks the manager for the page behind each menu
 * entry. Init also stores the customer in the manager.
 */
#include "bank/pages/BankMenuPage.h"

#include "app/session/Session.h"
#include "bank/pages/BankUIManager.h"
#include "bank/pages/CoinPages.h"
#include "bank/pages/TransactionPages.h"
#include "bank/shop/BankShopPage.h"
#include "engine/platform/Platform.h"
#include "foundation/text/Numbers.h"

void BankMenuPage::Init(const Customer& customer)
{
    // This is the copy that CheckBalance and CheckCardNumber read, so skipping Init would leave
    // them with the old customer.
    BankUIManager::I()->CurrentCustomer = customer;
    // An unknown balance is shown as 0.
    balanceText->SetText(Session::GetLanguageString("BalanceText") + '\n' +
                         Numbers::ToText(customer.balance.value_or(0)) + " Rurededuz");
    aacText->SetText(customer.acc);
}

void BankMenuPage::ShowShop()
{
    BankUIManager::I()->ShowPage<Bank::BankShopPage>();
}

void BankMenuPage::ShowTransactions()
{
    BankUIManager::I()->ShowPage<TransactionAccPage>();
}

void BankMenuPage::ShowCharge()
{
    BankUIManager::I()->ShowPage<ChargePage>();
}

void BankMenuPage::ShowCash()
{
    BankUIManager::I()->ShowPage<CashPage>();
}

void BankMenuPage::CopyAcc()
{
    Platform::SetClipboard(aacText->Text());
}
