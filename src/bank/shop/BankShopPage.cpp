/*
 * Fetches the catalogue behind a loader, keeps it with the bank manager and lists an ordered copy.
 */
#include "bank/shop/BankShopPage.h"

#include "bank/api/BankApi.h"
#include "bank/pages/BankUIManager.h"

namespace Bank {

std::vector<Product> BankShopPage::Ordered(std::vector<Product> products)
{
    // False sorts before true, so an amount of 0 puts a product last whatever its promo. Equal
    // keys keep the order they came in.
    std::ranges::stable_sort(products, {},
                             [](const Product& product) { return std::pair(product.amount == 0, product.promo); });
    return products;
}

void BankShopPage::UpdateData()
{
    BankUIManager::SetLoader(true);
    BankApi::GetProducts({this, &BankShopPage::ProductsLoaded});
}

void BankShopPage::ProductsLoaded(const std::optional<std::vector<Product>>& products)
{
    BankUIManager& bank = *BankUIManager::I();
    // A failed fetch is stored as an empty catalogue.
    bank.SetProductInStore(products.value_or(std::vector<Product>()));
    BankUIManager::SetLoader(false);
    SetSource(Ordered(bank.ProductInStore()));
}

} // namespace Bank
