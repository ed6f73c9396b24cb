/*
 * Shows the cart and carries out its purchase. UpdateData fetches the lines and ProductsLoaded
 * hands them to the bank and the list. Buying runs from OnConfirm through the balance check and
 * the customer's consent to a routine that sends the changed quantities one by one, and only then
 * pays. Success, a refused edit and a failed payment all end in UpdateCart, which releases the
 * payment begun in ConfirmPurchase.
 */
#include "bank/shop/CartPage.h"

#include "app/session/Session.h"
#include "bank/api/BankApi.h"
#include "bank/pages/BankMenuPage.h"
#include "bank/pages/BankUIManager.h"

namespace Bank {

void CartPage::UpdateData()
{
    BankUIManager::SetLoader(true);
    BankApi::GetCart({this, &CartPage::ProductsLoaded});
}

void CartPage::ProductsLoaded(const std::optional<std::vector<CartProduct>>& lines)
{
    BankUIManager::SetLoader(false);
    // A failed fetch leaves the former rows and the loaded flag as they were.
    if (!lines)
        return;
    BankUIManager::I()->ProductsLoaded(lines);
    SetSource(*lines);
    emptyCartText.SetActive(lines->empty());
    buyButton.SetActive(!lines->empty());
}

void CartPage::UpdateTotal()
{
    totalText->SetText(BankUIManager::CoinText(BankUIManager::I()->cartManager.GetTotal()));
}

void CartPage::OnConfirm()
{
    if (BankUIManager::I()->cartManager.CheckPrice())
        BankUIManager::Confirm(Session::GetLanguageString("BuyConfirmText"), {this, &CartPage::ConfirmPurchase});
    else
        BankUIManager::ShowMessage("ErrorBalanceText");
}

void CartPage::ConfirmPurchase()
{
    // The bank is the host, so that the purchase does not depend on this page staying in view.
    if (BankUIManager& bank = *BankUIManager::I(); bank.BeginPayment())
        bank.StartRoutine(EditAndConfirm());
}

Routine CartPage::EditAndConfirm()
{
    // A list of its own, because the cart can change while the routine waits for replies.
    const std::vector<CartProduct> lines = BankUIManager::I()->cartManager.GetEdited();
    for (const CartProduct& line : lines) {
        const bool accepted = co_await Await<bool>([&](Callback<bool> done) { EditCard(line, done); });
        // The first refusal stops the purchase before payment. With three edits and the second
        // refused, the first has been accepted by the server and the third is never sent.
        if (!accepted) {
            UpdateCart();
            co_return;
        }
    }
    Confirm();
}

void CartPage::EditCard(const CartProduct& line, const Callback<bool>& done)
{
    BankUIManager& bank = *BankUIManager::I();
    const auto answer = [&bank, done](const ArrayResponse<BankApi::CartEdit>& response) {
        if (!response.result) {
            BankUIManager::ShowError(response.error);
            bank.StoreUpdate();
        }
        // Must be called on failure too, since the routine waits for it before it goes on.
        done(response.result.has_value());
    };
    BankApi::EditCart(line.id, line.product.id, line.quantity, {&bank, answer});
}

void CartPage::Confirm()
{
    const auto report = [](const ArrayResponse<BankApi::CartPay>& response) {
        if (response.result) {
            BankUIManager::Show(Session::GetLanguageString("ConfirmSuccessText") + '\n' +
                                Session::GetLanguageString("TeacherProductText"));
        } else {
            BankUIManager::ShowError(response.error);
        }
        UpdateCart();
    };
    BankApi::ConfirmCart(BankUIManager::I()->ProductInCart(), {this, report});
}

void CartPage::UpdateCart()
{
    BankUIManager& bank = *BankUIManager::I();
    // Pairs with BeginPayment, so each way out of the purchase has to come through here.
    bank.EndPayment();
    bank.ProfileUpdate(true);
    bank.ShowPage<BankMenuPage>();
    bank.CartUpdate(true);
}

} // namespace Bank
