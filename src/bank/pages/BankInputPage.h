#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Field.h"
#include "ui/pages/UIPage.h"

/// A page with one field, into which the ATM's keypad types. Unless a page says otherwise, it asks for an amount.
class BankInputPage : public UIPage
{
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Field, inputField)
    SCENE_REF(Button, nextButton)

public:
    void Show() override;
    /// Goes on, if the page has a next button and the field is filled in.
    Q_INVOKABLE void Submit();

    QString Text() const { return inputField->Text().trimmed(); }
    /// 0 when the field holds no whole number.
    int Amount() const;

protected:
    virtual bool IsFilledIn() const { return Amount() > 0; }
    void OnFrame() override;
};
