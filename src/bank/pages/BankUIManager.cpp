/*
 * Runs the ATM's pages and holds what they share: the customer, the cart lines, the product list
 * and the mark of a payment under way. Login, profile and cart replies update this state, which is
 * then pushed out to the labels, the menu page and the product views. A page opens a payment with
 * BeginPayment and must close it with EndPayment or FinishPayment, or the loader and the keypad
 * stay locked. Keypad presses go to the current page's field.
 */
#include "bank/pages/BankUIManager.h"

#include "app/popups/PopupController.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "bank/api/BankApi.h"
#include "bank/atm/AtmManager.h"
#include "bank/pages/BankInputPage.h"
#include "bank/pages/BankMenuPage.h"
#include "bank/shop/BankShopPage.h"
#include "bank/shop/CartPage.h"
#include "bank/shop/ProductView.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/world/Renderer.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "student/shell/UIPrimeController.h"

using namespace Bank;

void BankUIManager::SetLoader(bool isShown)
{
    // A payment outranks a request to hide: if a profile reply calls SetLoader(false) during one,
    // `_paying` keeps the loader on.
    if (const BankUIManager* bank = I())
        bank->loader.SetActive(isShown || bank->_paying);
}

void BankUIManager::Show(const QString& text)
{
    if (auto* popups = PopupController::I())
        popups->Show(text);
    else
        DebugEx::Log("<color=green>" + text + "</color>");
}

void BankUIManager::ShowMessage(const QString& key)
{
    Show(Session::GetLanguageString(key));
}

void BankUIManager::ShowError(const std::optional<BankApiError>& error)
{
    Show(BankApiError::GetLocalizedErrorText(error));
}

void BankUIManager::Confirm(const QString& text, const Action& yes)
{
    if (Singleton<IPanelSwitcher>::I())
        UIPrimeController::GoConfirmPanel(
            yes, [] {}, text);
    else
        yes();
}

QString BankUIManager::CoinText(double coins)
{
    return Numbers::ToText(static_cast<float>(coins)) + " TVC";
}

void BankUIManager::OnStart()
{
    ShowStartPage();
    UpdateCartIcon(0);
    Session::OnLanguageChange.Subscribe(this, &BankUIManager::OnLanguageChange);
}

void BankUIManager::OnDestroy()
{
    ShowVip(false); // The ATM stays, and the next visitor may be somebody else.
}

void BankUIManager::ShowPage(UIPage* page)
{
    if (!page)
        return;
    // Leaving a refreshable page marks its data as not loaded. Opening a product's details is
    // exempt, because HideDetailView leads back to the page before.
    if (auto* left = qobject_cast<UIRefreshPage*>(GetCurrentPage()); left && !qobject_cast<ProductView*>(page))
        left->loaded = false;
    PagesController::ShowPage(page);
    balanceText->SetActive(!qobject_cast<BankMenuPage*>(page) && page->Object().Name() != "LoginPage");
    CheckProfileUpdate();
}

void BankUIManager::ShowStartPage()
{
    PagesController::ShowStartPage();
    if (Session::I())
        CustomerUpdate(true);
}

void BankUIManager::CustomerUpdate(bool showLoading)
{
    if (showLoading)
        SetLoader(true);
    BankApi::CheckExistCustomer({this, [this](const std::optional<LoginResult>& result) {
                                     SetLoader(false);
                                     // A failed check or an unknown customer leaves the start page
                                     // up without a word; OnLogin reports the same case to the
                                     // user.
                                     if (!result || !result->customer)
                                         return;
                                     ShowCustomer(*result->customer);
                                     ShowPage<BankMenuPage>();
                                     CartUpdate(true);
                                 }});
}

void BankUIManager::OnLogin()
{
    SetLoader(true);
    BankApi::Registration({this, [this](const std::optional<LoginResult>& result) {
                               SetLoader(false);
                               if (!result || !result->customer) {
                                   ShowMessage("error_request");
                                   return;
                               }
                               ShowCustomer(*result->customer);
                               ShowPage<BankMenuPage>();
                           }});
}

void BankUIManager::ProfileUpdate(bool showLoading)
{
    if (showLoading)
        SetLoader(true);
    // Stamped when asking, not when answered, so page switches during a slow request, or right
    // after a failed one, do not ask again at once.
    _lastProfileUpdate = Time::Real();
    BankApi::GetProfile({this, [this](const std::optional<Customer>& customer) {
                             SetLoader(false);
                             if (!customer)
                                 return;
                             // CartProduct::GetPrice reads the VIP mark from this copy;
                             // ShowCustomer fills the manager's own one through the menu page's
                             // Init.
                             BankApi::CurrentCustomer = customer;
                             ShowCustomer(*customer);
                         }});
    CartUpdate(true);
}

// With a reading at 10.0, a page switch at 12.9 does nothing and one at 13.0 asks again. Without a
// customer nothing is asked.
void BankUIManager::CheckProfileUpdate()
{
    if (CurrentCustomer && (!_lastProfileUpdate || Time::Real() - *_lastProfileUpdate >= ProfileInterval))
        ProfileUpdate(false);
}

void BankUIManager::ForceCheckProfileUpdate()
{
    ProfileUpdate(true);
}

void BankUIManager::ShowCustomer(const Customer& customer)
{
    UpdateBalanceAndVip(customer);
    GetPage<BankMenuPage>()->Init(customer);
}

void BankUIManager::UpdateBalanceAndVip(const Customer& customer)
{
    balanceText->SetText(CoinText(customer.balance.value_or(0)));
    ShowVip(customer.IsVip());
}

void BankUIManager::ShowVip(bool isVip)
{
    Renderer(vipMeshRenderer).SetTint(isVip ? vipMaterial : defaultButtonMaterial);
    vipText.SetActive(isVip);
}

// An unknown balance counts as too small. A refusal also refreshes the profile if the interval
// allows, in case the kept balance is out of date.
bool BankUIManager::CheckBalance(int amount)
{
    if (CurrentCustomer && CurrentCustomer->CanPay(amount))
        return true;
    ShowMessage("ErrorBalanceText");
    CheckProfileUpdate();
    return false;
}

// Refuses the customer's own card. Spaces are ignored, so "1234 5678" equals "12345678", and any
// number passes while no customer is known.
bool BankUIManager::CheckCardNumber(QString card) const
{
    if (!CurrentCustomer || QString(CurrentCustomer->acc).remove(' ') != card.remove(' '))
        return true;
    ShowMessage("ErrorCardText");
    return false;
}

// Sets the mark and tests its old value in one step; whoever gets true owes an EndPayment.
bool BankUIManager::BeginPayment()
{
    if (std::exchange(_paying, true))
        return false;
    SetLoader(true);
    return true;
}

void BankUIManager::EndPayment()
{
    // Cleared first, because SetLoader keeps the loader on while the mark is set.
    _paying = false;
    SetLoader(false);
}

// An empty response comes in as false without an error: the general error text appears and the
// profile is read again. The payment ends first, so that the reading's reply can hide the loader.
void BankUIManager::FinishPayment(bool succeeded, const std::optional<BankApiError>& error)
{
    EndPayment();
    if (succeeded) {
        ShowMessage("ConfirmSuccessText");
        ShowPage<BankMenuPage>();
    } else {
        ShowError(error);
    }
    // Without a refusal the coins may have moved all the same.
    if (!error)
        ProfileUpdate(true);
}

void BankUIManager::SetProductInCart(std::vector<CartProduct> lines)
{
    cartManager.SetLines(std::move(lines));
    UpdateProducts();
}

void BankUIManager::SetProductInStore(std::vector<Product> products)
{
    productInStore = std::move(products);
    UpdateProducts();
}

void BankUIManager::CartUpdate(bool iconOnly)
{
    // With the cart page open, even an icon-only update goes through that page, so it does not
    // fall behind the icon.
    if (iconOnly && !CheckActive<CartPage>())
        BankApi::GetCart({this, &BankUIManager::ProductsLoaded});
    else
        GetPage<CartPage>()->UpdateData();
}

void BankUIManager::ProductsLoaded(const std::optional<std::vector<CartProduct>>& lines)
{
    if (!lines)
        return;
    SetProductInCart(*lines);
    cartManager.UpdateCartIcon();
}

void BankUIManager::UpdateProducts()
{
    for (ProductUI* view : Object().GetComponentsInChildren<ProductUI>())
        view->UpdateCartButton();
}

void BankUIManager::UpdateCartIcon(int value)
{
    cartIndicator.SetActive(value > 0);
    cartIndicatorText->SetText(QString::number(value));
}

void BankUIManager::ShowCart()
{
    auto* cart = GetPage<CartPage>();
    cart->loaded = false;
    ShowPage(cart);
}

void BankUIManager::StoreUpdate()
{
    GetPage<BankShopPage>()->UpdateData();
}

void BankUIManager::HideDetailView()
{
    if (CheckActive<ProductView>())
        ShowPage(GetPage<ProductView>()->GetPreviousPage());
}

void BankUIManager::ShowInput(bool isAtKeypad)
{
    if (auto* atm = AtmManager::I())
        atm->ShowInput(isAtKeypad);
}

void BankUIManager::ToggleInput()
{
    if (auto* atm = AtmManager::I())
        atm->ToggleInput();
}

void BankUIManager::SetButtonValue(ButtonATM::TypeButton type, int value)
{
    using enum ButtonATM::TypeButton;
    if (_paying)
        return;
    // Works on any page, with a field or without. Before login it only brings the camera back from
    // the keypad.
    if (type == TransferMoney) {
        ShowInput(false);
        if (CurrentCustomer)
            ShowPage<BankMenuPage>();
        return;
    }

    auto* page = qobject_cast<BankInputPage*>(GetCurrentPage());
    if (!page)
        return;
    Field& field = *page->inputField;
    switch (type) {
    case Number: field.SetText(field.Text() + QString::number(value)); break;
    case Entry: page->Submit(); break;
    case Clear: field.SetText({}); break;
    case Paste: field.SetText(Platform::Clipboard()); break;
    default: break;
    }
}

void BankUIManager::OnLanguageChange()
{
    for (ProductUI* view : Object().GetComponentsInChildren<ProductUI>())
        view->UpdateLang();
    GameHelper::UpdateTextLanguage(Object());
    // Copied because Init assigns its argument to CurrentCustomer, and a reference would make
    // source and target the same object.
    if (const std::optional<Customer> customer = CurrentCustomer)
        GetPage<BankMenuPage>()->Init(*customer);
}
