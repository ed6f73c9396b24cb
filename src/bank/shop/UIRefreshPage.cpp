/*
 * Fetches a product list on showing, unless it is loaded and the cart unedited.
 */
#include "bank/shop/UIRefreshPage.h"

#include "bank/pages/BankUIManager.h"

namespace Bank {

void UIRefreshPage::Show()
{
    UIPage::Show();
    // The exchange comes first so that the flag is cleared even when nothing was loaded.
    if (std::exchange(BankUIManager::I()->cartManager.edited, false) || !loaded)
        UpdateData();
}

void UIRefreshPage::ToPrevious()
{
    UIPage::ToPrevious();
    loaded = false;
}

} // namespace Bank
