/*
 * Shows the products, keeps each customer's cart and sells what is in it. The cart handlers write
 * a line first and pass the row it returns to CheckStock, which throws if the line is missing or
 * asks for too much. They rely on the Router's transaction to undo the write in that case. Buy
 * goes through the chosen lines one by one, and each is checked, paid for, taken from stock and
 * removed from the cart.
 */
#include "standin/school/bank/Teller.h"

namespace Standin {
namespace {

constexpr auto TooLittleStock = "ERROR: quantity to much";

/// All products, or the one with that id.
Json Catalogue(Backend& backend, const Json& id = {})
{
    // A null id makes the condition id = id, which holds for every product. A picture stored as a
    // data URI is sent as it is, and any other path gets the server's base URL in front.
    Json products = backend.database.Rows(R"(
        SELECT id, title, detail, iif(img LIKE 'data:%', img, ?1 || img) AS img, 'active' AS status,
               CAST(price AS TEXT) AS price, amount, promo, vip
        FROM products WHERE coalesce(?2, id) = id ORDER BY id)",
                                          {backend.baseUrl, id});
    for (Json& product : products)
        product["hide"] = false;
    return products;
}

Reply Confirmation(const char* member)
{
    // The reply is an array with one object, such as [{"cart":"0"}].
    return Reply::Bare(Json::array({Json{{member, "0"}}}));
}

/// Stock is not set aside for a cart: it is checked when a line changes, and again at the purchase.
void CheckStock(Backend& backend, const Json& line)
{
    // A null line means that the query before it matched nothing, for example because the line
    // belongs to another customer.
    if (line.is_null())
        Teller::Refuse("Cart line does not exist");
    if (line["quantity"] > backend.database.Number("SELECT amount FROM products WHERE id = ?", {line["product_id"]}))
        Teller::Refuse(TooLittleStock);
}

Reply Products(Backend& backend, const Request& request)
{
    // Called only for its refusal: the catalogue is the same for every customer, so the id is not
    // used.
    Teller::Bearer(backend, request, Tokens::Purpose::Bank);
    return Reply::Bare(Catalogue(backend));
}

Reply Cart(Backend& backend, const Request& request)
{
    Json lines = backend.database.Rows("SELECT cart.id, product_id AS product, quantity, price, vip FROM cart"
                                       " JOIN products ON products.id = product_id"
                                       " WHERE customer_id = ? ORDER BY cart.id",
                                       {Teller(backend, request).Customer()});
    for (Json& line : lines)
        line["product"] = Catalogue(backend, line["product"]).front();
    return Reply::Bare(lines);
}

Reply AddToCart(Backend& backend, const Request& request)
{
    const Teller teller(backend, request);
    const int product = teller.Positive("productId");
    if (Catalogue(backend, product).empty())
        Teller::Refuse("Product does not exist");
    // Adding a product that is already in the cart raises its line: 2 there and 3 more make 5.
    // RETURNING gives the new total, so the stock is compared with 5 and not with 3.
    CheckStock(backend, backend.database.Row("INSERT INTO cart (customer_id, product_id, quantity) VALUES (?, ?, ?)"
                                             " ON CONFLICT DO UPDATE SET quantity = quantity + excluded.quantity"
                                             " RETURNING product_id, quantity",
                                             {teller.Customer(), product, teller.Positive("quantity")}));
    return Confirmation("cart");
}

Reply EditCart(Backend& backend, const Request& request)
{
    const Teller teller(backend, request);
    // Sets the quantity instead of adding to it. The customer is part of the condition, so a
    // foreign line is not changed and comes back as null.
    CheckStock(backend, backend.database.Row("UPDATE cart SET quantity = ? WHERE id = ? AND customer_id = ?"
                                             " RETURNING product_id, quantity",
                                             {teller.Positive("quantity"), teller.Positive("id"), teller.Customer()}));
    return Confirmation("cart");
}

Reply DeleteFromCart(Backend& backend, const Request& request)
{
    // The id is the last part of the path, as in "bank/cart/12". A line that does not exist or is
    // not the customer's own is left alone, and the reply is the same.
    backend.database.Run("DELETE FROM cart WHERE id = ? AND customer_id = ?",
                         {request.path.section('/', -1), Teller(backend, request).Customer()});
    return Confirmation("cart");
}

void BuyLine(Backend& backend, Teller& teller, const Json& lineId)
{
    Database& database = backend.database;
    // The vip price counts only for a vip customer and a product that has one above 0. With price
    // 10 and vip 8, three pieces cost 24 for a vip and 30 for others.
    const Json line = database.Row(R"(
        SELECT product_id, quantity, title, quantity * iif(isvip AND vip > 0, vip, price) AS cost
        FROM cart JOIN products ON products.id = product_id JOIN customers ON customers.id = customer_id
        WHERE cart.id = ? AND customer_id = ?)",
                                   {lineId, teller.Customer()});
    // Must come before the cost is read, since it also refuses a line that was not found.
    CheckStock(backend, line);
    // Refuses when the balance is too low, before the stock and the cart are touched.
    teller.Book(teller.Customer(), -line["cost"].get<qint64>(), "purchase", TextOf(line["title"]));
    database.Run("UPDATE products SET amount = amount - ? WHERE id = ?", {line["quantity"], line["product_id"]});
    database.Run("DELETE FROM cart WHERE id = ?", {lineId});
}

Reply Buy(Backend& backend, const Request& request)
{
    Teller teller(backend, request);
    const Json& lines = teller.Member("cartIds");
    if (!lines.is_array() || lines.empty())
        Teller::Refuse("The cart is empty");
    // Stock and balance are read anew for each line, so earlier lines count against later ones. An
    // id listed twice is refused the second time, because its line is gone by then.
    for (const Json& line : lines)
        BuyLine(backend, teller, line);
    return Confirmation("cart_pay");
}

} // namespace

void AddShopRoutes(Router& router)
{
    router.Add("GET", "bank/products", Products);
    router.Add("GET", "bank/cart", Cart);
    router.Add("POST", "bank/cart", AddToCart);
    router.Add("PUT", "bank/cart", EditCart);
    router.Add("DELETE", "bank/cart/*", DeleteFromCart);
    router.Add("POST", "bank/cart/confirm", Buy);
}

} // namespace Standin
