#include "setup/native/NativeCallback.h"

#include <map>
#include <mutex>

namespace {

// Handles are numbers that are never used again, so a stale one finds nothing instead of another's action.
std::mutex lock;
std::map<NativeHandle, NativeCallback::Invoker> lent;
NativeHandle lastHandle = 0;

} // namespace

NativeHandle NativeCallback::ObjectToHandle(Invoker obj)
{
    if (!obj)
        return 0;
    const std::scoped_lock guard(lock);
    lent[++lastHandle] = std::move(obj);
    return lastHandle;
}

NativeCallback::Invoker NativeCallback::HandleToObject(NativeHandle handle, bool unpinHandle)
{
    const std::scoped_lock guard(lock);
    const auto found = lent.find(handle);
    if (found == lent.end())
        return {};
    return unpinHandle ? std::move(lent.extract(found).mapped()) : found->second;
}

NativeHandle NativeCallback::ActionToHandle(const Action& action)
{
    return action ? ObjectToHandle([action](const QString&) { action(); }) : 0;
}

void NativeCallback::NativeCallbackInvoke(NativeHandle actionPtr, const QString& data)
{
    if (actionPtr == 0)
        return;
    const Invoker action = HandleToObject(actionPtr, true);
    if (!action) {
        DebugEx::LogError("Callaback not found");
        return;
    }
    try {
        action(data);
    } catch (const std::exception& error) {
        DebugEx::LogError(QString("Failed to invoke callback %1 with arg %2: %3")
                              .arg(QString::number(actionPtr), data, error.what()));
    }
}

void NativeCallback::RegisterWith(INativePlugin& plugin)
{
    plugin.RegisterCallbackDelegate(&NativeCallbackInvoke);
    plugin.RegisterMessageHandler(&MessageHandler::OnMessage);
}
