/*
 * Declares the ATM's customer and its screen controller. Each registers itself in a static pointer
 * on creation, and the controller reads the customer through User::Instance when it checks the PIN
 * and greets. The public slots all lead to the private Open and UpdateScreen, which keep the
 * window, the text and the camera in step.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"

/// The customer of the older ATM.
class User : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(QString pinCode MEMBER PINCode)
    Q_PROPERTY(double balance MEMBER Balance)

public:
    // The customer created last. The pointer turns null when that object is destroyed, so readers
    // have to check it.
    static inline QPointer<User> Instance;

    QString Name;
    // Text rather than a number, so leading zeros count: 0123 and 123 differ.
    QString PINCode;
    double Balance = 0;

protected:
    void OnCreate() override { Instance = this; }
};

/// The older ATM, kept for the workbench: a text screen behind a PIN. It talks to no server and moves no coins.
class ATMController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(ui)
    SCENE_REF(Label, screenAtm)
    SCENE_OBJECT(mainScreen)
    SCENE_OBJECT(shopScreen)
    SCENE_OBJECT(loader)
    SCENE_OBJECT(normalCameraPlace)
    SCENE_OBJECT(pinCameraPlace)

public:
    // Each value is one screen. A new one needs a case in UpdateScreen, and in SetButtonValue if
    // it should not echo digits.
    enum class CurrentWindow {
        Authorization = 0,
        Wrong = 1,
        Main = 2,
        TransferMoney_Card = 3,
        TransferMoney_Amount = 4,
        WithdrawCash = 5,
        DepositCash = 6,
        Success = 7,
        Shop = 8,
    };

    static inline QPointer<ATMController> Instance;

    Q_INVOKABLE void SetButtonValue(int value);
    Q_INVOKABLE void Entry();
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void TransferMoney() { Open(CurrentWindow::TransferMoney_Card); }
    Q_INVOKABLE void WithdrawCash() { Open(CurrentWindow::WithdrawCash); }
    Q_INVOKABLE void DepositCash() { Open(CurrentWindow::DepositCash); }
    Q_INVOKABLE void Shop() { Open(CurrentWindow::Shop); }

    Q_INVOKABLE void ShowAtmAnim();
    Q_INVOKABLE void Hide();
    void ToggleUI(bool isShown) { ui.SetActive(isShown); }
    void SetLoader(bool isShown) { loader.SetActive(isShown); }
    // Tells SwitchView whether the camera may be moved.
    bool uiActive() const { return ui.IsActive(); }

    CurrentWindow currentWindow = CurrentWindow::Authorization;

protected:
    void OnCreate() override { Instance = this; }
    // Hidden until ShowAtmAnim has brought the camera here.
    void OnStart() override { ToggleUI(false); }

private:
    // Changes the window and redraws. Assigning currentWindow alone would leave the old screen up.
    void Open(CurrentWindow window);
    void UpdateScreen();
    void SwitchView(bool toKeypad);

    // The digits typed at the PIN prompt, without the prompt itself.
    QString pinEntered;
};
