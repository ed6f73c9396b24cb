/*
 * Fills a cart in the bank's shop, changes quantities and pays, then compares the prices on the
 * pages with the requests sent and the balance left. Enter walks a pupil to the machine and opens
 * the shop, taps put products in the cart, and Buy confirms the purchase. Further tests cover
 * refusals before payment, a lost reply, pictures that arrive while the list scrolls, and the
 * pages in two languages and sizes.
 */
#include "app/session/Session.h"
#include "engine/widgets/ListBox.h"
#include "engine/widgets/Picture.h"
#include "tests/journeys/bank/BankVisit.h"

class Shop : public BankVisit
{
protected:
    void Enter(const Demo::Person& person)
    {
        Visit(person);
        Tap("ToShop");
    }

    void ScrollTo(int row)
    {
        Find<ListBox>("Products")->ScrollTo(row);
        Rest();
    }

    // Needs the open cart page and returns without a Rest, so that ExpectMessage can catch the
    // message.
    void Buy()
    {
        Click("bank_buy");
        Click("ConfirmPanel/Yes");
    }
};

TEST_F(Shop, AVipBrowsesAndBuysAtTheLowerPrice)
{
    Enter(Demo::Advanced);
    EXPECT_FALSE(IsShown("Star stickers/VipPrice"));
    Tap("Star stickers/Add");
    Screenshot("shop");
    Tap("Pocket abacus/Open");
    EXPECT_EQ(Find<Picture>("DetailPage/Picture")->Image().width(), 400);
    Screenshot("detail");
    Tap("DetailPage/Add");
    Tap("DetailPage/Plus");
    Tap("Bank/Back");
    EXPECT_EQ(TextOf("ShopPage/Pocket abacus/Quantity"), "2");
    // Two abacuses and one pack of stickers make 3. Taking the stickers out leaves 2 x 100 = 200
    // to pay, and 500 - 200 = 300 stay in the account.
    EXPECT_EQ(TextOf("CartBadge"), "3");

    Tap("OpenCart");
    EXPECT_FALSE(IsShown("CartPage/Pocket abacus/Price"));
    Screenshot("cart");
    Tap("CartPage/Star stickers/Minus");
    EXPECT_EQ(TextOf("Total"), "200 TVC");
    Buy();
    ExpectMessage("TeacherProductText");
    EXPECT_TRUE(Shows("300 Rurededuz"));
    EXPECT_FALSE(IsShown("CartBadge"));
    Tap("OpenCart");
    EXPECT_TRUE(IsShown("bank_cart_empty"));
    Screenshot("cart-empty");
}

TEST_F(Shop, OthersPayTheFullPriceIfTheyCan)
{
    Enter(Demo::Sister);
    EXPECT_EQ(TextOf("Pocket abacus/VipPrice"), "100 TVC");
    Tap("Pocket abacus/Add");
    Tap("OpenCart");
    // One abacus costs 120 without the VIP price, so two come to 240, more than the sister's 150.
    // A single one leaves 30.
    Tap("CartPage/Plus");
    Click("bank_buy");
    ExpectMessage("ErrorBalanceText");
    EXPECT_EQ(Sent("cart/confirm"), 0u);

    Tap("CartPage/Minus");
    Buy();
    ExpectMessage("TeacherProductText");
    EXPECT_EQ(CoinsOf(Demo::Sister), 30);
}

TEST_F(Shop, TooLittleStockStopsThePurchase)
{
    Enter(Demo::Advanced);
    ScrollTo(3);
    // Three tops are more than the stock holds. The refusal comes before cart/confirm is sent, so
    // the balance stays at 500.
    Tap("Spinning top/Add");
    Tap("Spinning top/Plus");
    Tap("Spinning top/Plus");
    Tap("OpenCart");
    Buy();
    ExpectMessage("NotAvailableText");
    EXPECT_EQ(Sent("cart/confirm"), 0u);
    EXPECT_EQ(CoinsOf(Demo::Advanced), 500);
}

TEST_F(Shop, ALostConfirmationIsNeitherPraisedNorRepeated)
{
    Enter(Demo::Sister);
    Tap("Star stickers/Add");
    Tap("OpenCart");
    // The server has booked the purchase, 150 - 10 = 140, though its answer is lost. The app
    // reports an error and must not send the request again.
    School().Faults().ReplyLost("cart/confirm");
    Buy();
    ExpectMessage("error_request");
    EXPECT_EQ(Sent("cart/confirm"), 1u);
    EXPECT_TRUE(Shows("140 Rurededuz"));
}

TEST_F(Shop, ARowNeverShowsAnotherProductsPicture)
{
    // Runs before the shop loads its products. Those from id 5 on get no picture that can be
    // shown, so an image in one of their rows can only be left over from another product.
    School().Data().Run("UPDATE products SET img = iif(id = 5, '', 'data:image/png;base64,AAAA') WHERE id >= 5");
    School().Faults().Slow("products/abacus", std::chrono::seconds(3));
    Enter(Demo::Sister);
    EXPECT_FALSE(Find<Picture>("Star stickers/Picture")->Image().isNull());
    // The abacus picture is still on its way while the list scrolls. Run(4) outlasts its delay of
    // 3 s, so it arrives when other products are in view.
    ScrollTo(4);
    ScrollTo(5);
    Run(4);
    EXPECT_TRUE(Find<Picture>("School backpack/Picture")->Image().isNull());
    EXPECT_TRUE(Find<Picture>("Paper kite/Picture")->Image().isNull());
    EXPECT_EQ(TextOf("Paper kite/Add"), Said("NotAvailableText"));
}

TEST_F(Shop, PagesFitOtherLanguagesAndScreens)
{
    Visit(Demo::Advanced);
    for (const auto& [language, size] : {std::pair(SystemLanguage::German, QSize(1024, 768)),
                                         std::pair(SystemLanguage::Ukrainian, QSize(1600, 720))}) {
        Session::ChangeLanguage(language);
        Session::InvokeChangeLanguage();
        Resize(size);
        Rest();
        const QString suffix = '-' + QString::number(size.width());
        EXPECT_TRUE(Shows(Said("BalanceText")));
        Screenshot("menu" + suffix);
        for (const QString page : {"Shop", "Transfer"}) {
            Tap("To" + page);
            Screenshot(page.toLower() + suffix);
            Tap("Bank/Back");
        }
    }
}
