#pragma once

#include "bank/shop/UIRefreshPage.h"

namespace Bank {

/// The cart, and the purchase of all that is in it.
class CartPage : public UIRefreshPage
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(buyButton)
    SCENE_OBJECT(emptyCartText)
    SCENE_REF(Label, totalText)

public:
    void UpdateData() override;
    void ProductsLoaded(const std::optional<std::vector<CartProduct>>& lines);
    void UpdateTotal();

    Q_INVOKABLE void OnConfirm();
    void ConfirmPurchase();

private:
    Routine EditAndConfirm();
    static void EditCard(const CartProduct& line, const Callback<bool>& done);
    void Confirm();
    static void UpdateCart();
};

} // namespace Bank
