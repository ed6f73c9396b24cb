/*
 * Exercises the bank through its HTTP interface, from registration to transfers and purchases.
 * Enter trades a school token for the bank's own and leaves it in the shared authorization, so
 * later requests act for whoever entered last. Send returns the bank's complaint, and an empty
 * string counts as success.
 */
#include "tests/standin/SchoolFixture.h"

namespace Standin {
namespace {

class SchoolBank : public SchoolFixture
{
protected:
    Json Enter(const Demo::Person& person, const QByteArray& method = "GET", const QString& door = "check-exist")
    {
        // The login carries the school's token; the header is then overwritten with the bank's
        // jwt, which the following calls need.
        authorization = "Bearer " + school.TokenFor(person).toUtf8();
        Json login = Finish(Begin(method, "bank/customers/" + door)).Parsed();
        authorization = "Bearer " + TextOf(login["jwt"]).toUtf8();
        return login["customer"];
    }

    /// The bank's complaint, or nothing.
    std::string Send(const QString& path, const Json& body, const QByteArray& method = "POST")
    {
        const Answer answer = Finish(Begin(method, "bank/" + path, JsonText(body), "application/json; charset=utf-8"));
        return TextOf(MemberOf(answer.Parsed(), "message")).toStdString();
    }

    std::string Add(int product, int quantity)
    {
        return Send("cart", {{"productId", product}, {"quantity", quantity}});
    }

    std::string BuyAll()
    {
        Json ids = Json::array();
        // Takes the ids of the whole cart, so one confirm request covers every line in it.
        for (const Json& line : Get("bank/cart").Parsed())
            ids.push_back(line["id"]);
        return Send("cart/confirm", {{"cartIds", ids}});
    }

    int Balance() { return Get("bank/customers/get-profile").Parsed()["balance"]; }
    // Counts on the bank listing products in order of their numbers, starting at 1.
    int Stock(int product) { return Get("bank/products").Parsed()[product - 1]["amount"]; }
};

TEST_F(SchoolBank, ANewCustomerRegistersOnceAndNeedsTheBanksOwnToken)
{
    EXPECT_TRUE(Enter(Demo::Beginner).is_null());
    EXPECT_EQ(Enter(Demo::Beginner, "POST", "registration")["acc"], "4000 1000 2000 0101");
    EXPECT_EQ(Send("transactions/charge", {{"amount", 5}}), "");
    EXPECT_EQ(Enter(Demo::Beginner, "POST", "registration")["balance"], 25);

    // Goes back to the school's token, which opens the login but not the transactions.
    authorization = "Bearer " + school.TokenFor(Demo::Beginner).toUtf8();
    EXPECT_EQ(Send("transactions/cash", {{"amount", 5}}), "Unauthorized");
}

TEST_F(SchoolBank, CoinsMoveWholeOrNotAtAll)
{
    Enter(Demo::Sister);
    const auto transfer = [&](const Json& amount, const char* card) {
        return Send("transactions/transfer-to-card", {{"amount", amount}, {"cardNumber", card}, {"note", ""}});
    };
    const char* brother = "4000 1000 2000 0104";
    EXPECT_THAT(transfer(151, brother), testing::HasSubstr("balance is not correct"));
    EXPECT_EQ(transfer(1, "1111 2222 3333 4444"), "Card number does not exist");
    // Zero, negative, fractional and text amounts must each draw a complaint.
    for (const Json& amount : Json{0, -5, 1.5, "7"})
        EXPECT_NE(transfer(amount, brother), "") << amount;
    EXPECT_EQ(transfer(100, brother), "");
    EXPECT_NE(Send("transactions/cash", {{"amount", 51}}), "");
    EXPECT_EQ(Send("transactions/cash", {{"amount", 50}}), "");
    // The sister starts with 150, and 150 - 100 - 50 = 0 shows that none of the refused attempts
    // took a coin.
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Enter(Demo::Brother)["balance"], 115);
}

TEST_F(SchoolBank, APurchaseThatFailsHalfwayChangesNothing)
{
    Enter(Demo::Sister);
    EXPECT_EQ(Add(4, 2), "");
    EXPECT_EQ(Add(4, 1), "ERROR: quantity to much");
    EXPECT_EQ(Add(3, 1), "");
    // Two of product 4 at 25 and one of product 3 at 120 make 170 against a balance of 150. The
    // first line alone would fit, so an unchanged balance and stock show that it was not booked by
    // itself.
    EXPECT_THAT(BuyAll(), testing::HasSubstr("balance is not correct"));
    EXPECT_EQ(std::pair(Balance(), Stock(4)), std::pair(150, 2));

    const Json line = Get("bank/cart").Parsed()[0]["id"];
    EXPECT_EQ(Send("cart", {{"id", line}, {"productId", 4}, {"quantity", 1}}, "PUT"), "");
    EXPECT_EQ(BuyAll(), "");
    EXPECT_EQ(std::pair(Balance(), Stock(4)), std::pair(150 - 25 - 120, 1));
    EXPECT_EQ(Get("bank/cart").body, "[]");
}

TEST_F(SchoolBank, AVipPaysLessAndCartsAreApart)
{
    Enter(Demo::Sister);
    Add(1, 1);
    const Json hers = Get("bank/cart").Parsed()[0]["id"];

    Enter(Demo::Advanced);
    EXPECT_NE(Send("cart/confirm", {{"cartIds", Json::array({hers})}}), "");
    // The answer is not looked at here; the sister's cart, still holding one line below, shows
    // that a stranger's delete did nothing.
    Finish(Begin("DELETE", "bank/cart/" + JsonText(hers)));
    Add(3, 2);
    Add(1, 1);
    EXPECT_EQ(BuyAll(), "");
    // Product 3 costs this customer 100 instead of the 120 paid in the previous test.
    EXPECT_EQ(Balance(), 500 - 2 * 100 - 10);

    Enter(Demo::Sister);
    EXPECT_EQ(Get("bank/cart").Parsed().size(), 1U);
    Finish(Begin("DELETE", "bank/cart/" + JsonText(hers)));
    EXPECT_EQ(Get("bank/cart").body, "[]");
}

} // namespace
} // namespace Standin
