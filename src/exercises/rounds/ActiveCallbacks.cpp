/*
 * Counts the follow-ups an exercise waits for, in one entry per kind of action. Add raises the
 * count and stamps the time, Finish lowers it, and IsNotEmpty tells whether any is still due. The
 * Start entry's time divides this exercise from earlier ones.
 */
#include "exercises/rounds/ActiveCallbacks.h"

#include "engine/core/Time.h"
#include "foundation/log/LogHelper.h"

#include <algorithm>

namespace {

QString NameOf(CallbackAction action)
{
    // Indexed by the value of the action, so the order must match CallbackAction.
    constexpr std::array Names{"Start", "Animation", "DataSave", "SubmitWait"};
    return Names[size_t(action)];
}

} // namespace

void ActiveCallbacks::Add(CallbackAction action)
{
    Entry& entry = callbackActions[size_t(action)];
    entry = {entry.expected + 1, Time::Now()};
}

bool ActiveCallbacks::Finish(CallbackAction action)
{
    Entry& entry = callbackActions[size_t(action)];
    if (entry.time < StartAction().time)
        return false;
    --entry.expected;
    return true;
}

bool ActiveCallbacks::IsNotEmpty() const
{
    // Start is only the time mark, so its own count must not keep the exercise waiting.
    return std::ranges::any_of(callbackActions, [&start = StartAction()](const Entry& entry) {
        return &entry != &start && entry.time >= start.time && entry.expected > 0;
    });
}

void ActiveCallbacks::ReportFailure(CallbackAction action)
{
    LogHelper::ReportWarning(QString("Received False on %1 callback action!").arg(NameOf(action)));
}

void ActiveCallbacks::ReportWrongAction(CallbackAction action)
{
    LogHelper::ReportWarning(QString("Tried to finish wrong action [%1]").arg(NameOf(action)));
}
