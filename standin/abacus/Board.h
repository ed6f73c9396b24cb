#pragma once

#include "standin/abacus/Wire.h"

namespace Standin {

/// What a game on the device sees of it: the beads, the lights, the clock and the line to the application.
class Board
{
public:
    virtual ~Board() = default;

    virtual int Beads() const = 0;
    /// Unix milliseconds by the device's own clock.
    virtual qint64 DeviceTime() const = 0;

    virtual void Ask(int target) = 0;
    virtual void ShowHint(int number) = 0;
    virtual void GameOver() = 0;

    virtual void SendStatus() = 0;
    /// A status frame that ends in the step game's fields.
    virtual void SendStepStatus(const QByteArray& stepFields) = 0;
    virtual void Send(Wire::Reply kind, const QByteArray& payload) = 0;
};

} // namespace Standin
