/*
 * Declares two amount pages whose next step sends a request at once; they share the reply handler,
 * and only cashing out checks the balance beforehand.
 */
#pragma once

#include "bank/api/BankApi.h"
#include "bank/pages/BankInputPage.h"

/// What cashing out and topping up share.
class CoinPage : public BankInputPage
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Hide() override;

protected:
    void OnReply(const ApiResponse<BankApi::Status>& response);
};

class CashPage : public CoinPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    void ToNext() override { Cash(); }
    void Cash();
};

class ChargePage : public CoinPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    void ToNext() override { Charge(); }
    void Charge();
};
