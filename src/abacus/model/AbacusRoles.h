#pragma once

/// The homework clock that sits on the abacus.
class IRoomClock
{
public:
    virtual ~IRoomClock() = default;

    virtual void SetTime(float time, float maxTime) = 0;
    virtual void Pause(bool flag) = 0;
    virtual void Hide() = 0;
    virtual void SetSeqTime(float value) = 0;
    /// Shows or hides the bar of the current number.
    virtual void SetActiveSeqTimer(bool toggle) = 0;
};

/// The game settings, as far as the abacus changes them.
class ICalculateMode
{
public:
    virtual ~ICalculateMode() = default;

    /// 0 on the abacus, 1 in the mind.
    virtual void SetCalculateId(int calculateId) = 0;
};
