#pragma once

#include "engine/core/Component.h"

/// A key of the ATM. It types into the bank's pages, beeps and sinks.
class ButtonATM : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum class TypeButton {
        Number = 0,
        Entry = 1,
        Clear = 2,
        /// Leads back to the menu.
        TransferMoney = 3,
        WithdrawCash = 4,
        DepositCash = 5,
        Shop = 6,
        Paste = 7,
    };
    Q_ENUM(TypeButton)

    SCENE_VALUE(TypeButton, typeButton, TypeButton::Number)
    /// The digit of a number key.
    SCENE_VALUE(int, valueButton, 0)
    /// How far the transfer key sinks, and how far every other one.
    SCENE_VALUE(QVector3D, pressDelta, QVector3D(0, -0.00251f, 0.00086f))
    SCENE_VALUE(QVector3D, pressDeltaNumber, QVector3D(0, 0, 0.003f))

    /// The pointer went down on the key.
    Q_INVOKABLE void Press();

Q_SIGNALS:
    /// Also for the keys that the pages have no use for.
    void pressed();

protected:
    void OnCreate() override { _startPos = Object().LocalPosition(); }

private:
    void Sink();

    QVector3D _startPos;
};
