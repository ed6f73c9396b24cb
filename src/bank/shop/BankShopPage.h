#pragma once

#include "bank/shop/UIRefreshPage.h"

namespace Bank {

/// The catalogue.
class BankShopPage : public UIRefreshPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// What is sold out comes last; otherwise by `promo`, then as the server lists them.
    static std::vector<Product> Ordered(std::vector<Product> products);

    void UpdateData() override;
    void ProductsLoaded(const std::optional<std::vector<Product>>& products);
};

} // namespace Bank
