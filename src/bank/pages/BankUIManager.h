#pragma once

#include "bank/api/BankResponses.h"
#include "bank/atm/ButtonATM.h"
#include "bank/shop/CartManager.h"
#include "engine/core/Singleton.h"
#include "engine/widgets/Label.h"
#include "ui/pages/PagesController.h"

/// The ATM's screen: switches its pages, and keeps the customer, the cart and the catalogue that they share.
/// It is made anew at each visit.
class BankUIManager : public PagesController, public Singleton<BankUIManager>
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(loader)
    SCENE_OBJECT(cartIndicator)
    SCENE_REF(Label, cartIndicatorText)
    SCENE_REF(Label, balanceText)
    SCENE_OBJECT(vipText)
    /// The part of the ATM that is tinted with one of the two colours below.
    SCENE_OBJECT(vipMeshRenderer)
    SCENE_VALUE(QColor, vipMaterial, Qt::yellow)
    SCENE_VALUE(QColor, defaultButtonMaterial, Qt::white)

public:
    /// The least time between two unforced readings of the profile.
    static constexpr double ProfileInterval = 3;

    static void SetLoader(bool isShown);
    static void Show(const QString& text);
    static void ShowMessage(const QString& key);
    static void ShowError(const std::optional<BankApiError>& error);
    static void Confirm(const QString& text, const Action& yes);
    static QString CoinText(double coins);

    using PagesController::ShowPage;
    void ShowPage(UIPage* page) override;
    void ShowStartPage() override;

    void CustomerUpdate(bool showLoading);
    Q_INVOKABLE void OnLogin();
    void ProfileUpdate(bool showLoading);
    void CheckProfileUpdate();
    void ForceCheckProfileUpdate();
    void UpdateBalanceAndVip(const Customer& customer);
    // Both tell the customer what is wrong.
    bool CheckBalance(int amount);
    bool CheckCardNumber(QString card) const;

    /// False while another payment is under way. Until it ends the loader stays and the keypad is deaf.
    bool BeginPayment();
    void EndPayment();
    /// Ends a transfer, cash-out or top-up, and reports how it went.
    void FinishPayment(bool succeeded, const std::optional<BankApiError>& error);

    const std::vector<CartProduct>& ProductInCart() const { return cartManager.Lines(); }
    void SetProductInCart(std::vector<CartProduct> lines);
    const std::vector<Product>& ProductInStore() const { return productInStore; }
    void SetProductInStore(std::vector<Product> products);
    void CartUpdate(bool iconOnly = false);
    void ProductsLoaded(const std::optional<std::vector<CartProduct>>& lines);
    void UpdateProducts();
    void UpdateCartIcon(int value);
    Q_INVOKABLE void ShowCart();
    void StoreUpdate();
    void HideDetailView();

    static void ShowInput(bool isAtKeypad);
    Q_INVOKABLE void ToggleInput();
    void SetButtonValue(ButtonATM::TypeButton type, int value);
    void OnLanguageChange();

    std::optional<Customer> CurrentCustomer;
    Bank::CartManager cartManager;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowCustomer(const Customer& customer);
    void ShowVip(bool isVip);

    std::optional<double> _lastProfileUpdate;
    std::vector<Product> productInStore;
    bool _paying = false;
};
