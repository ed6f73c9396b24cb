/*
 * Shows one product's detail and remembers which list to return to.
 */
#include "bank/shop/ProductView.h"

#include "bank/pages/BankUIManager.h"
#include "bank/shop/BankShopPage.h"
#include "bank/shop/CartPage.h"

namespace Bank {

void ProductView::Init(const ProductUI& view)
{
    // Taken from the source view, because the detail's own mode gains a flag and would not equal
    // StoreView.
    _mode = view.mode;
    productUI->SetDetailOf(view);
}

UIPage* ProductView::GetPreviousPage()
{
    const BankUIManager& bank = *BankUIManager::I();
    if (_mode == ProductUI::StoreView)
        return bank.GetPage<BankShopPage>();
    return bank.GetPage<CartPage>();
}

} // namespace Bank
