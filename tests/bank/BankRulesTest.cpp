/*
 * Checks the bank's rules on plain JSON, without a server: how replies are judged, when a VIP
 * price holds, what a cart costs, how the shop is sorted and how card numbers are printed. Two
 * helpers turn text into values, one forgiving and one strict.
 */
#include "bank/api/BankApi.h"
#include "bank/pages/TransactionPages.h"
#include "bank/shop/BankShopPage.h"
#include "bank/shop/CartManager.h"

#include <gmock/gmock.h>

namespace {

// Text that cannot be parsed becomes a null value, so an empty reply can be tested like the
// others.
Json Parsed(const char* text)
{
    return JsonEx::Parse(text).value_or(Json());
}

// Throws if the text does not fit the type, so a mistyped record fails its test and does not pass
// as a default one.
template <class T>
T Record(const char* text)
{
    return JsonEx::ParseAs<T>(text).value();
}

} // namespace

TEST(BankReplies, OnlyTheNumberOneConfirmsATransfer)
{
    EXPECT_EQ(ApiResponse<int>(Parsed("1")).result, 1);
    for (const char* reply : {"2", "true", "\"1\"", "[1]", "{}", "null", ""})
        EXPECT_NE(ApiResponse<int>(Parsed(reply)).result, 1) << reply;
}

TEST(BankReplies, AnObjectIsAnErrorByItsStatusOrWhereAListIsDue)
{
    // The same object is a good answer where a status is expected and an error where a list is.
    const Json fine = Parsed(R"({"statusCode":200,"status":true})");
    EXPECT_TRUE(ApiResponse<BankApi::Status>(fine).result->status);
    EXPECT_TRUE(ArrayResponse<BankApi::CartPay>(fine).error);

    // The code 400 outweighs the status of true. The message names both the card and the balance,
    // and the balance decides the key.
    const ApiResponse<BankApi::Status> refused(
        Parsed(R"({"statusCode":400,"status":true,"message":"Card number does not exist, balance is not correct"})"));
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(BankApiError::GetLanguageKey(refused.error), "ErrorBalanceText");

    for (const char* reply : {"", "1", "\"ok\""})
        EXPECT_FALSE(ArrayResponse<BankApi::CartPay>(Parsed(reply)).result) << reply;
}

TEST(BankPrices, AVipPriceIsAboveZeroAndBelowAReadablePrice)
{
    const auto offer = Record<Product>(R"({"price":"120","vip":100})");
    EXPECT_TRUE(offer.IsVipPrice(false));
    // The argument turns the VIP price off even for an offer that has one.
    EXPECT_FALSE(offer.IsVipPrice(true));
    for (const char* product :
         {R"({"price":"120","vip":120})", R"({"price":"120","vip":0})", R"({"price":"?","vip":1})"})
        EXPECT_FALSE(Record<Product>(product).IsVipPrice(false)) << product;
}

TEST(BankCart, CountsAndPricesFollowTheEdits)
{
    Bank::CartManager cart;
    cart.SetLines(Record<std::vector<CartProduct>>(R"([{"id":1,"product":{"id":7},"quantity":1,"price":120,"vip":100},
                                                       {"id":2,"product":{"id":7},"quantity":2,"price":0}])"));
    cart.EditCart(1, 2);
    EXPECT_EQ(cart.GetCount(nullptr, &cart.Lines()[0].product), 4);
    EXPECT_EQ(cart.GetCount(&cart.Lines()[0], nullptr), 2);
    EXPECT_THAT(cart.GetEdited(), testing::ElementsAre(testing::Field(&CartProduct::id, 1)));

    // A VIP owes 2 * 100 + 2 * 0 = 200, so 200 is just enough and 199 is not. Anyone else owes 2 *
    // 120 = 240, and a customer without a balance cannot pay.
    for (const auto& [customer, canPay] : {std::pair{R"({"balance":200,"isvip":true})", true},
                                           {R"({"balance":199,"isvip":true})", false},
                                           {R"({"balance":200})", false},
                                           {R"({"isvip":true})", false}}) {
        BankApi::CurrentCustomer = Record<Customer>(customer);
        EXPECT_EQ(cart.CheckPrice(), canPay) << customer;
    }
}

TEST(BankShop, SoldOutComesLastAndEqualsKeepTheirOrder)
{
    std::vector<int> ids;
    for (
        const Product& product : Bank::BankShopPage::Ordered(Record<std::vector<Product>>(
            R"([{"id":1,"amount":0},{"id":2,"promo":2},{"id":3,"promo":2,"amount":1},{"id":4,"promo":1,"amount":1}])")))
        ids.push_back(product.id);
    // Product 2 states no amount and still counts as available; only the explicit 0 of product 1
    // sends it to the end. Otherwise the lower promo comes first.
    EXPECT_THAT(ids, testing::ElementsAre(4, 2, 3, 1));
}

TEST(BankCard, DigitsAreGroupedInFours)
{
    EXPECT_EQ(TransactionAccPage::Grouped("4000-1000-2000-0103"), "4000 1000 2000 0103");
    // Everything but digits is dropped before grouping, and a full last group gets no trailing
    // space.
    EXPECT_EQ(TransactionAccPage::Grouped(" 12 34x"), "1234");
    EXPECT_EQ(TransactionAccPage::Grouped("123456789"), "1234 5678 9");
}
