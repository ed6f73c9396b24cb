#pragma once

#include "app/roles/ICallback.h"

#include <array>

/// The follow-ups that an exercise still waits for. Those from before its start are ignored.
class ActiveCallbacks
{
public:
    struct Entry
    {
        int expected = 0;
        /// Game time of the latest `Add`.
        double time = 0;
    };

    void Reset() { callbackActions = {}; }
    void Add(CallbackAction action);
    /// False, and nothing changes, for a notice that belongs to an earlier exercise.
    bool Finish(CallbackAction action);
    bool IsNotEmpty() const;
    const Entry& StartAction() const { return callbackActions[size_t(CallbackAction::Start)]; }

    /// The warnings of a host.
    static void ReportFailure(CallbackAction action);
    static void ReportWrongAction(CallbackAction action);

private:
    std::array<Entry, 4> callbackActions;
};
