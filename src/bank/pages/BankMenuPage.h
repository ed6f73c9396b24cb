#pragma once

#include "engine/widgets/Label.h"
#include "ui/pages/UIPage.h"

namespace Api::Types::Bank {
struct Customer;
}

/// The customer's card, and the ways to everything else.
class BankMenuPage : public UIPage
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, balanceText)
    /// The card number.
    SCENE_REF(Label, aacText)

public:
    void Init(const Api::Types::Bank::Customer& customer);

    Q_INVOKABLE void ShowShop();
    Q_INVOKABLE void ShowTransactions();
    Q_INVOKABLE void ShowCharge();
    Q_INVOKABLE void ShowCash();
    Q_INVOKABLE void CopyAcc();
};
