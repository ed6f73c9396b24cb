#include "tests/journeys/bank/BankVisit.h"
#include "tests/journeys/product/Looks.h"

namespace {

/// A question is asked in the language of its moment, so it is asked again in each look.
void AskToBuy(BankVisit& visit)
{
    if (Player::IsShown("ConfirmPanel"))
        visit.Click("ConfirmPanel/No");
    visit.Click("bank_buy");
    ASSERT_TRUE(visit.WaitFor("ConfirmPanel"));
}

/// Every page of the ATM and its shop, in every look. A clipped text fails its screenshot.
class BankScreens : public BankVisit
{
protected:
    void Shoot(const QString& screen, const std::function<void()>& settle = {})
    {
        ShootEveryLook(*this, "bank-" + screen, settle);
    }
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
    Shoot("cart-confirm", [&] { AskToBuy(*this); });
}

struct BankEdition
{
    const char* name;
    Edition (*edition)();
};

/// The other editions that have the ATM put their own buttons round it: one page of each kind shows whether they fit.
class BankInEdition : public BankVisit, public testing::WithParamInterface<BankEdition>
{
protected:
    void Shoot(const QString& screen, const std::function<void()>& settle = {})
    {
        ShootEveryLook(*this, QString("bank-%1-%2").arg(GetParam().name, screen), settle);
    }
};

TEST_P(BankInEdition, FitsEveryLook)
{
    Launch(GetParam().edition(), LookSizes.front());
    Visit(Demo::Advanced);
    Shoot("menu");
    Tap("ToTransfer");
    Shoot("card");
    Tap("Bank/Back");
    Tap("ToShop");
    Tap("Star stickers/Add");
    Shoot("shop");
    Tap("OpenCart");
    Shoot("cart-confirm", [&] { AskToBuy(*this); });
}

INSTANTIATE_TEST_SUITE_P(Editions, BankInEdition,
                         testing::Values(BankEdition{"ar", Editions::Ar}, BankEdition{"school", Editions::School}),
                         [](const auto& info) { return info.param.name; });

} // namespace
