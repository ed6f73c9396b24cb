/*
 * Answers questions about the cart by overlaying local quantities, keyed by line id, on the lines
 * last set from the server. Counts, totals and the purchase use the overlaid copy, while GetCart
 * gives the server's own numbers. An edit changes only the overlay and then refreshes the icon and
 * the cart page's total.
 */
#include "bank/shop/CartManager.h"

#include "bank/api/BankApi.h"
#include "bank/pages/BankUIManager.h"
#include "bank/shop/CartPage.h"

namespace Bank {

namespace {

std::vector<CartProduct> Matching(std::vector<CartProduct> lines, const CartProduct* line, const Product* product)
{
    std::erase_if(lines, [=](const CartProduct& other) {
        // A given line outranks the product, and with neither the condition is false, so nothing
        // is removed.
        return line ? other.id != line->id : product && other.product.id != product->id;
    });
    return lines;
}

} // namespace

std::vector<CartProduct> CartManager::GetCart(const CartProduct* line, const Product* product) const
{
    return Matching(_lines, line, product);
}

std::vector<CartProduct> CartManager::GetAll() const
{
    std::vector<CartProduct> lines = _lines;
    for (CartProduct& line : lines) {
        if (const auto edit = carts.find(line.id); edit != carts.end())
            line.quantity = edit->second;
    }
    return lines;
}

std::vector<CartProduct> CartManager::GetEdited() const
{
    std::vector<CartProduct> lines = GetAll();
    // Presence in the overlay decides, so a line set back to its old quantity still counts as
    // edited.
    std::erase_if(lines, [this](const CartProduct& line) { return !carts.contains(line.id); });
    return lines;
}

int CartManager::GetCount(const CartProduct* line, const Product* product) const
{
    int count = 0;
    for (const CartProduct& match : Matching(GetAll(), line, product))
        count += match.quantity;
    return count;
}

double CartManager::GetTotal() const
{
    double total = 0;
    for (const CartProduct& line : GetAll())
        total += static_cast<double>(line.GetPrice()) * line.quantity;
    return total;
}

bool CartManager::CheckPrice() const
{
    // Without a signed-in customer the answer is false.
    return BankApi::CurrentCustomer && BankApi::CurrentCustomer->CanPay(GetTotal());
}

void CartManager::EditCart(int cart_id, int quantity)
{
    // Makes the next refresh page that is shown fetch again.
    edited = true;
    carts[cart_id] = quantity;
    UpdateCartIcon();
}

void CartManager::UpdateCartIcon() const
{
    if (auto* bank = BankUIManager::I()) {
        bank->UpdateCartIcon(GetAllCount());
        bank->GetPage<CartPage>()->UpdateTotal();
    }
}

} // namespace Bank
