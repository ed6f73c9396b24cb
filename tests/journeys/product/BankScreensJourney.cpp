#include "tests/journeys/bank/BankVisit.h"
#include "tests/journeys/product/Looks.h"

namespace {

/// Every page of the ATM and its shop, in every look. A clipped text fails its screenshot.
class BankScreens : public BankVisit
{
protected:
    void Shoot(const QString& screen) { ShootEveryLook(*this, "bank-" + screen); }
};

TEST_F(BankScreens, WelcomeANewcomer)
{
    Launch(Editions::Student(), LookSizes.front());
    EnterAs(Demo::Beginner);
    WalkUp();
    Shoot("welcome");
}

TEST_F(BankScreens, FitEveryLook)
{
    Launch(Editions::Student(), LookSizes.front());
    Visit(Demo::Advanced);
    Shoot("menu");

    Tap("ToCharge");
    Shoot("charge");
    Tap("Bank/Back");
    Tap("ToCash");
    Shoot("cash");
    Tap("Bank/Back");

    Tap("ToTransfer");
    Shoot("card");
    Fill("CardPage/Input", "4000100020000103");
    Tap("CardPage/Next");
    Shoot("amount");
    Fill("AmountPage/Input", "5");
    Tap("AmountPage/Next");
    Shoot("note");
    Tap("Bank/Back");
    Tap("Bank/Back");
    Tap("Bank/Back");

    Tap("ToShop");
    Shoot("shop");
    Tap("Star stickers/Add");
    Tap("Star stickers/Open");
    Shoot("detail");
    Tap("Bank/Back");
    Tap("OpenCart");
    Shoot("cart");
    Click("bank_buy");
    ASSERT_TRUE(WaitFor("ConfirmPanel"));
    Shoot("cart-confirm");
}

} // namespace
