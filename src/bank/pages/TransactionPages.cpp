/*
 * Collects a transfer over three pages: card number, amount, note. The first two check their input
 * before going on, and the last reads their fields through GetPage, so both must keep their text
 * until the request is sent.
 */
#include "bank/pages/TransactionPages.h"

#include "bank/api/BankApi.h"
#include "bank/pages/BankUIManager.h"
#include "foundation/text/StringEx.h"

// Drops all but the digits 0 to 9 before spacing them, so "1234-5678" becomes "1234 5678".
QString TransactionAccPage::Grouped(const QString& text)
{
    QString digits;
    for (const QChar character : text) {
        if (character >= '0' && character <= '9')
            digits += character;
    }
    return StringEx::DelimitWith(digits, u' ', 4);
}

void TransactionAccPage::CheckCard()
{
    const QString grouped = Grouped(inputField->Text());
    const QString previous = std::exchange(_prevText, grouped);
    if (grouped == inputField->Text())
        return;
    const int caret = inputField->CaretPosition();
    // Typing 5 after "1234" gives "12345" with the caret at 5; regrouped as "1234 5", it needs the
    // caret at 6. From an empty field, as after a paste, the caret goes to the end.
    const bool passedSpace = !previous.isEmpty() && grouped.size() >= previous.size();
    inputField->SetTextWithoutNotify(grouped);
    inputField->SetCaretPosition(previous.isEmpty() ? int(grouped.size()) : caret + (passedSpace ? 1 : 0));
}

void TransactionAccPage::ToNext()
{
    BankUIManager& bank = *BankUIManager::I();
    if (bank.CheckCardNumber(Text()))
        bank.ShowPage<TransactionAmountPage>();
}

void TransactionAccPage::OnBack()
{
    BankUIManager::ShowInput(false);
}

void TransactionAmountPage::ToNext()
{
    BankUIManager& bank = *BankUIManager::I();
    if (bank.CheckBalance(Amount()))
        bank.ShowPage<TransactionNotePage>();
}

void TransactionNotePage::Show()
{
    SetActive(true); // The note takes the ordinary keyboard, on a phone too.
    BankUIManager::ShowInput(false);
}

void TransactionNotePage::Transfer()
{
    BankUIManager& bank = *BankUIManager::I();
    const QString card = bank.GetPage<TransactionAccPage>()->Text();
    // The card check comes first, since a return after BeginPayment would leave the payment open.
    if (!bank.CheckCardNumber(card) || !bank.BeginPayment())
        return;
    const auto finish = [&bank](const ApiResponse<int>& response) {
        // An empty result does not equal 1, so it counts as not succeeded.
        bank.FinishPayment(response.result == 1, response.error);
    };
    BankApi::TransferToCard(bank.GetPage<TransactionAmountPage>()->Amount(), card, Text(), {&bank, finish});
}
