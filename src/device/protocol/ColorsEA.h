#pragma once

#include "device/protocol/EKProtocol.h"

/// The LED colours of a colour-mode frame. `OFF` stands for the default colour of the frame's slot.
struct ColorsEA
{
    ColorsEA() = default;
    explicit ColorsEA(int digits) : digits(digits) {}

    ColorsLed LP1 = ColorsLed::OFF;
    ColorsLed LP2 = ColorsLed::OFF;
    ColorsLed LN1 = ColorsLed::OFF;
    ColorsLed LN2 = ColorsLed::OFF;
    ColorsLed LB1 = ColorsLed::OFF;
    ColorsLed LB2 = ColorsLed::OFF;
    ColorsLed LD = ColorsLed::OFF;
    QString option = "default";
    int digits = 0; ///< The number that the device waits for.
};
