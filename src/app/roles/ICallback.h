#pragma once

#include "engine/core/Callback.h"

/// What a notice is about.
enum class CallbackAction { Start = 0, Animation = 1, DataSave = 2, SubmitWait = 3 };

/// A game's ear for what happens around it.
class ICallback
{
public:
    virtual ~ICallback() = default;

    virtual void Notify(bool success, CallbackAction action) = 0;

    /// Notifies `receiver` of `action` later, if it is there and still is then.
    static Callback<bool> Later(ICallback* receiver, CallbackAction action)
    {
        if (!receiver)
            return {};
        return {receiver->_notices, [=](bool success) { receiver->Notify(success, action); }};
    }

private:
    Lifetime _notices;
};
