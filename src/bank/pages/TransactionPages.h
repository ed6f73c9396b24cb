#pragma once

#include "bank/pages/BankInputPage.h"

/// A transfer's first step: the friend's card.
class TransactionAccPage : public BankInputPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Sixteen digits in four groups.
    static constexpr int CardLength = 19;

    /// Only the digits of `text`, in groups of four.
    static QString Grouped(const QString& text);

    void ToNext() override;
    void OnBack() override;
    Q_INVOKABLE void CheckCard();

protected:
    bool IsFilledIn() const override { return inputField->Text().size() == CardLength; }

private:
    QString _prevText;
};

/// The second: how much.
class TransactionAmountPage : public BankInputPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    void ToNext() override;
};

/// The last: a few words, and off it goes.
class TransactionNotePage : public BankInputPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    Q_INVOKABLE void Transfer();
};
