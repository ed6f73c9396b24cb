#pragma once

#include "bank/api/BankRecords.h"

#include <map>

namespace Bank {

/// The server's cart with the customer's changes of quantity laid over it. Those are sent only with the purchase.
class CartManager
{
public:
    /// As the server has them.
    const std::vector<CartProduct>& Lines() const { return _lines; }
    void SetLines(std::vector<CartProduct> lines) { _lines = std::move(lines); }

    /// The server's lines: that one if `line` is given, else those of `product` if that is, else all.
    std::vector<CartProduct> GetCart(const CartProduct* line, const Product* product) const;
    /// The lines with their changed quantities.
    std::vector<CartProduct> GetAll() const;
    std::vector<CartProduct> GetEdited() const;
    int GetCount(const CartProduct* line, const Product* product) const;
    int GetAllCount() const { return GetCount(nullptr, nullptr); }
    double GetTotal() const;
    /// Whether the customer can pay for it all.
    bool CheckPrice() const;

    void EditCart(int cart_id, int quantity);
    void DeleteFromCart(int cartId) { carts.erase(cartId); }
    void UpdateCartIcon() const;

    /// The shop or the cart reloads when it is next shown.
    bool edited = false;

private:
    std::vector<CartProduct> _lines;
    /// The changed quantities, by line.
    std::map<int, int> carts;
};

} // namespace Bank
