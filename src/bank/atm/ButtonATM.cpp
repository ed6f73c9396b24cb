/*
 * Handles a press on an ATM key: it emits the signal, hands the key to the bank's current page,
 * beeps and sinks. Shop, cash and deposit keys stop after the signal.
 */
#include "bank/atm/ButtonATM.h"

#include "bank/pages/BankUIManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "exercises/dictation/AudioController.h"

void ButtonATM::Press()
{
    using enum TypeButton;
    if (!Input::PressedUi().empty())
        return; // A dialog lies over the keypad.
    Q_EMIT pressed();
    if (typeButton == WithdrawCash || typeButton == DepositCash || typeButton == Shop)
        return;

    if (auto* bank = BankUIManager::I(); bank && bank->IsActive())
        bank->SetButtonValue(typeButton, valueButton);
    if (auto* audio = AudioController::I())
        audio->PlayShortBeep();
    Sink();
}

void ButtonATM::Sink()
{
    const QVector3D down = _startPos - (typeButton == TypeButton::TransferMoney ? pressDelta : pressDeltaNumber);
    const auto place = [this](const QVector3D& position) { Object().SetLocalPosition(position); };
    // An earlier sinking is stopped first, and the new one starts from the resting place, so quick
    // presses cannot push the key ever deeper.
    Tween::KillAll(this);
    Tween::Value(this, _startPos, down, 0.2f, place).OnComplete({this, [this, place] { place(_startPos); }});
}
