/*
 * Runs the text screen as a state machine over currentWindow. Digit keys and Entry either extend
 * the text or move on through Open, which sets the window and lets UpdateScreen draw its prompt
 * and aim the camera. The PIN is gathered apart from the screen text and compared on Entry.
 */
#include "bank/trials/ATMController.h"

#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "engine/core/Singleton.h"

using Window = ATMController::CurrentWindow;

void ATMController::SetButtonValue(int value)
{
    switch (currentWindow) {
    // The key that dismisses this message is not taken as the first digit of the next PIN.
    case Window::Wrong: Open(Window::Authorization); break;
    case Window::Success: Open(Window::Main); break;
    case Window::Main:
    case Window::Shop: break;
    // The screen text starts with the prompt, so the digits are also kept on their own. The
    // fall-through then echoes them.
    case Window::Authorization: pinEntered += QString::number(value); [[fallthrough]];
    default: screenAtm->SetText(screenAtm->Text() + QString::number(value));
    }
}

void ATMController::Entry()
{
    switch (currentWindow) {
    case Window::Authorization:
        // With no User present, any PIN leads to Wrong.
        Open(User::Instance && pinEntered == User::Instance->PINCode ? Window::Main : Window::Wrong);
        break;
    case Window::TransferMoney_Card: Open(Window::TransferMoney_Amount); break;
    case Window::TransferMoney_Amount:
    case Window::WithdrawCash:
    case Window::DepositCash: Open(Window::Success); break;
    default: break;
    }
}

void ATMController::Clear()
{
    // Both go together, or the screen would no longer match the PIN gathered so far. The prompt is
    // wiped as well.
    pinEntered.clear();
    screenAtm->SetText({});
}

void ATMController::ShowAtmAnim()
{
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->GoBankPanel();
    const auto arrive = [this] {
        // The UI must be on before the screen is drawn, since SwitchView ignores a hidden one.
        ToggleUI(true);
        UpdateScreen();
    };
    if (SceneCamera* camera = SceneCamera::Instance)
        camera->SetSmoothCameraPlace(normalCameraPlace, {this, arrive}, true);
}

void ATMController::Hide()
{
    // The UI stays visible during the camera's move and is switched off in its callback.
    if (SceneCamera* camera = SceneCamera::Instance)
        camera->SetSmoothCameraPlace(SceneCameraPlace::PreGame, {this, [this] { ToggleUI(false); }});
}

void ATMController::Open(CurrentWindow window)
{
    currentWindow = window;
    UpdateScreen();
}

void ATMController::UpdateScreen()
{
    mainScreen.SetActive(currentWindow == Window::Main);
    shopScreen.SetActive(currentWindow == Window::Shop);
    const auto show = [this](const QString& text, bool atKeypad) {
        screenAtm->SetText(text);
        SwitchView(atKeypad);
    };
    switch (currentWindow) {
    case Window::Authorization: show("Enter pin:\n", true); break;
    case Window::Wrong:
        // The next attempt must start from an empty PIN, or its digits would be added to the wrong
        // ones.
        pinEntered.clear();
        // Set without SwitchView, so the camera stays where it is.
        screenAtm->SetText("Wrong PIN");
        break;
    case Window::Main: show("Hi, " + (User::Instance ? User::Instance->Name : QString()), false); break;
    case Window::TransferMoney_Card: show("Enter card number:\n", true); break;
    case Window::TransferMoney_Amount: show("Enter amount:\n", true); break;
    case Window::WithdrawCash:
    case Window::DepositCash: show("Enter the amount:\n", true); break;
    case Window::Success: show("Success", false); break;
    case Window::Shop: screenAtm->SetText("Select the item:\n"); break;
    }
}

void ATMController::SwitchView(bool toKeypad)
{
    if (SceneCamera* camera = SceneCamera::Instance; camera && uiActive())
        camera->SetSmoothCameraPlace(toKeypad ? pinCameraPlace : normalCameraPlace);
}
