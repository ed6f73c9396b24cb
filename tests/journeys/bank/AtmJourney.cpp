/*
 * Plays visits to the cash machine through its screens and compares what is shown, which requests
 * reached the simulated school server and which balances its database then holds. BankVisit
 * supplies the walking, tapping and waiting. PrepareTransfer brings a transfer up to its note
 * page, so that a test can arm a server fault before the last click sends it. The last tests start
 * the workbench edition instead of the room, where the bank and an older machine open from
 * buttons.
 */
#include "app/roles/IPanelSwitcher.h"
#include "bank/api/BankApi.h"
#include "bank/atm/AtmManager.h"
#include "engine/widgets/Theme.h"
#include "engine/world/Renderer.h"
#include "tests/journeys/bank/BankVisit.h"

using namespace std::chrono_literals;

class Atm : public BankVisit
{
protected:
    // Needs the menu page and stops on the note page, before the transfer is sent; the caller's
    // click on NotePage/Next does that. Each Tap waits for the page change, so the next Fill finds
    // its input.
    void PrepareTransfer(const QString& card, const QString& amount)
    {
        Tap("ToTransfer");
        Fill("CardPage/Input", card);
        Tap("CardPage/Next");
        Fill("AmountPage/Input", amount);
        Tap("AmountPage/Next");
    }
};

TEST_F(Atm, ATransferIsTypedOnTheKeys)
{
    Visit(Demo::Advanced);
    EXPECT_TRUE(Shows("500 Rurededuz"));
    Screenshot("menu");
    Tap("bank_copy");
    Tap("ToTransfer");
    Tap("bank_keypad");

    // bank_copy has put the pupil's own card number on the clipboard, and a transfer to oneself is
    // refused.
    PressKey("Paste");
    EXPECT_EQ(TextOf("CardPage/Input"), "4000 1000 2000 0102");
    PressKey("Entry");
    ExpectMessage("ErrorCardText");
    PressKey("Clear");
    // Fifteen digits are one short, so Entry must leave the card page open. The 3 then completes
    // the sister's card.
    PressDigits("400010002000010");
    PressKey("Entry");
    EXPECT_TRUE(IsShown("CardPage"));
    PressDigits("3");
    Screenshot("keypad");
    PressKey("Entry");

    // One coin more than the 500 in the account is refused before a request is sent.
    PressDigits("501");
    PressKey("Entry");
    ExpectMessage("ErrorBalanceText");
    EXPECT_EQ(Sent("transfer-to-card"), 0u);
    PressKey("Clear");
    PressDigits("75");
    PressKey("Entry");
    Rest();
    Fill("NotePage/Input", "Happy birthday!");
    Screenshot("note");
    // Click instead of Tap: Tap would wait for the loader to go, and the message could have come
    // and gone by then.
    Click("NotePage/Next");
    ExpectMessage("ConfirmSuccessText");

    EXPECT_EQ(School().Requests("transfer-to-card").at(0).body,
              R"({"amount":75,"cardNumber":"4000 1000 2000 0103","note":"Happy birthday!"})");
    EXPECT_TRUE(Shows("425 Rurededuz"));
    EXPECT_EQ(CoinsOf(Demo::Sister), 225);

    WalkAway();
    EXPECT_FALSE(Find("Bank"));
    EXPECT_FALSE(IsShown("GameTypePanel"));
    Screenshot("room");
}

TEST_F(Atm, ANewcomerRegistersTopsUpAndCashesOut)
{
    EnterAs(Demo::Beginner);
    WalkUp();
    Screenshot("welcome");
    Tap("bank_register");
    EXPECT_FALSE(IsShown("Vip"));

    Tap("ToCharge");
    Tap("bank_keypad");
    PressDigits("30");
    // The slow reply keeps the charge in flight while Entry is pressed a second time. The balance
    // of 50 shows that the 30 were added once; a second charge would have made it 80.
    School().Faults().Slow("transactions/charge", 2s);
    PressKey("Entry");
    PressKey("Entry");
    ExpectMessage("ConfirmSuccessText");
    EXPECT_EQ(CoinsOf(Demo::Beginner), 50);

    Tap("ToCash");
    // One more than the balance is stopped before the server, while the exact balance may be
    // cashed and leaves 0.
    Fill("CashPage/Input", "51");
    Click("CashPage/Next");
    ExpectMessage("ErrorBalanceText");
    EXPECT_EQ(Sent("transactions/cash"), 0u);
    Fill("CashPage/Input", "50");
    Screenshot("cash");
    Click("CashPage/Next");
    ExpectMessage("ConfirmSuccessText");
    EXPECT_EQ(CoinsOf(Demo::Beginner), 0);
}

TEST_F(Atm, AnOutdatedKeyIsRenewedOnTheWayIn)
{
    // Has to be armed before the visit, whose first check-exist is then refused. The bank renews
    // the key and asks again, which makes two requests.
    School().Faults().OutdatedToken("check-exist");
    Visit(Demo::Sister);
    EXPECT_EQ(Sent("check-exist"), 2u);
    EXPECT_TRUE(Shows("150 Rurededuz"));
}

TEST_F(Atm, ALostReplyMovesTheCoinsOnce)
{
    Visit(Demo::Sister);
    PrepareTransfer("4000100020000104", "40");
    // The server books the transfer but its answer is lost. Run(25) leaves time for a repeat that
    // must not come: the brother gets the 40 once, and the sister keeps 150 - 40 = 110.
    School().Faults().ReplyLost("transfer-to-card");
    Click("NotePage/Next");
    ExpectMessage("error_request");
    Run(25);

    EXPECT_EQ(Sent("transfer-to-card"), 1u);
    EXPECT_EQ(CoinsOf(Demo::Brother), 55);
    EXPECT_EQ(TextOf("Balance"), "110 TVC");
}

TEST_F(Atm, TheAtmVeilsItsScreenWhileItWaits)
{
    Visit(Demo::Sister);
    ASSERT_FALSE(IsShown("BankLoader"));
    // The loader is switched directly, with no request behind it, and the Step after each switch
    // lets the screen follow.
    Bank::AtmManager::SetLoader(true);
    Step();
    EXPECT_TRUE(IsShown("BankLoader"));
    Bank::AtmManager::SetLoader(false);
    Step();
    EXPECT_FALSE(IsShown("BankLoader"));
}

TEST_F(Atm, AnUnknownCardIsNamed)
{
    Visit(Demo::Sister);
    PrepareTransfer("1111222233334444", "1");
    Click("NotePage/Next");
    ExpectMessage("CardNumberNotExist");
}

TEST_F(Atm, AGuestSeesNothingOfThePupilBefore)
{
    Visit(Demo::Advanced);
    EXPECT_EQ(Renderer(Find("Atm/Trim")).Tint(), Theme::Sun());
    WalkAway();
    Singleton<IPanelSwitcher>::I()->GoGameTypePanel();
    Rest();
    SignOut();
    // The customer is a static of BankApi and outlives the closed bank, so signing out has to
    // clear it before the guest walks up.
    EXPECT_FALSE(BankApi::CurrentCustomer);

    EnterAsGuest();
    WalkUp();
    EXPECT_TRUE(IsShown("LoginPage"));
    EXPECT_FALSE(Shows("500") || Shows("0102") || IsShown("Vip"));
    EXPECT_EQ(Renderer(Find("Atm/Trim")).Tint(), Theme::White());
}

TEST_F(Atm, ClosingWithARequestInFlightIsQuiet)
{
    Visit(Demo::Sister);
    PrepareTransfer("4000100020000104", "40");
    // The delay of 4 s outlasts the closing and Run(5) outlasts the delay, so the reply arrives
    // with the bank gone and must not bring it back. The transfer still counts: 150 - 40 = 110.
    School().Faults().Slow("bank/", 4s, 1);
    Click("NotePage/Next");
    WalkAway();
    Run(5);
    EXPECT_FALSE(Find("Bank"));

    WalkUp();
    EXPECT_TRUE(Shows("110 Rurededuz"));
}

TEST_F(Atm, LeavingOnTheWayThereKeepsThePupilSignedIn)
{
    Visit(Demo::Sister);
    WalkAway();
    // WalkUp would wait for the arrival. Five steps leave the camera on its way when Quit is
    // clicked.
    ClickAt(PlaceOf(Find("Atm/Trim")));
    Step(5);
    WalkAway();
    EXPECT_FALSE(Find("Bank"));
    EXPECT_TRUE(IsInRoom());
}

TEST_F(Atm, TheWorkbenchHasTheBankAlone)
{
    Start(Editions::Workbench());
    Click("BankBenchButton");
    ASSERT_TRUE(WaitFor("LoginPage"));
    Fill("TestLogin", Demo::Advanced.email);
    Fill("TestPassword", Demo::Advanced.password);
    Click("TestSignIn");
    EXPECT_TRUE(WaitForText("500 Rurededuz"));
    Screenshot("bench");
}

TEST_F(Atm, TheWorkbenchsSignInStopsWithoutAProfileOrItsSelection)
{
    using Standin::Reply;
    struct Case
    {
        const char* what;
        QString password;
        std::function<void(Standin::Faults&)> fault;
        size_t selections;
    };
    // Each row stops the sign-in one stage later: at the password, at the empty profile list, at
    // the selection. Only the last row gets as far as sending profile-selection.
    const Case cases[] = {
        {"a wrong password", "wrong-password", [](auto&) {}, 0},
        {"no profile listed", Demo::Advanced.password,
         [](auto& f) {
             f.Canned("auth/login", Reply::Envelope({{"transactionKey", "x"}, {"multiprofile", Json::array()}}), 1);
         },
         0},
        {"a refused selection", Demo::Advanced.password,
         [](auto& f) { f.ErrorBody("profile-selection", "Not find user", 1); }, 1},
    };
    Start(Editions::Workbench());
    Click("BankBenchButton");
    ASSERT_TRUE(WaitFor("LoginPage"));
    size_t selections = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.fault(School().Faults());
        Fill("TestLogin", Demo::Advanced.email);
        Fill("TestPassword", test.password);
        Click("TestSignIn");
        Run(3);
        // The request log covers the whole test, so the expected count adds up over the rows: 0,
        // 0, 1. The macro evaluates the += once.
        EXPECT_EQ(School().Requests("profile-selection").size(), selections += test.selections);
        EXPECT_TRUE(School().Requests("customers/check-exist").empty()) << "the bank is not asked";
        EXPECT_FALSE(Shows("500 Rurededuz"));
        EXPECT_TRUE(IsShown("LoginPage"));
    }
}

TEST_F(Atm, TheOlderOneAsksForItsPin)
{
    Start(Editions::Workbench());
    Click("OlderAtmButton");
    Tap("Approach");
    PressDigits("99");
    PressKey("Entry");
    EXPECT_EQ(TextOf("AtmText"), "Wrong PIN");
    // A digit pressed straight after the refusal must not spoil the entry of 1234 that follows.
    PressDigits("0");
    Rest();
    PressDigits("1234");
    Screenshot("older");
    PressKey("Entry");
    EXPECT_EQ(TextOf("AtmText"), "Hi, Mia");
}
