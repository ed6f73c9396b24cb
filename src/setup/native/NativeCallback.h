#pragma once

#include "engine/core/Callback.h"
#include "foundation/log/DebugEx.h"
#include "setup/native/ApplePlugins.h"

#include <stdexcept>

/// Lends actions to the macOS and iOS plug-ins as handles, and runs them when a plug-in calls back. An action runs on
/// the plug-in's thread, and only once.
class NativeCallback
{
public:
    /// An action together with the reading of its argument.
    using Invoker = std::function<void(const QString& data)>;

    static NativeHandle ObjectToHandle(Invoker obj);
    /// Empty for a handle that is 0 or has been released.
    static Invoker HandleToObject(NativeHandle handle, bool unpinHandle);

    template <class T>
    static NativeHandle ActionToHandle(const Callback<const T&>& action)
    {
        return action ? ObjectToHandle([action](const QString& data) { action(ConvertObject<T>(data)); }) : 0;
    }
    static NativeHandle ActionToHandle(const Action& action);

    /// Text stays as it is, and anything else is read as JSON. Throws when that fails.
    template <class T>
    static T ConvertObject(const QString& value)
    {
        DebugEx::Log("Value from plugin" + value);
        if constexpr (std::is_same_v<T, QString>)
            return value;
        else if (auto object = JsonEx::ParseAs<T>(value))
            return *object;
        else
            throw std::invalid_argument("the text cannot be read");
    }

    /// The entry that the plug-ins call.
    static void NativeCallbackInvoke(NativeHandle actionPtr, const QString& data);
    /// Tells a plug-in that entry and the one for messages.
    static void RegisterWith(INativePlugin& plugin);
};

/// The entry for what a plug-in has to say unasked.
class MessageHandler
{
public:
    static void OnMessage(const QString& message, const QString& data) { DebugEx::LogError(message + ' ' + data); }
};
