#pragma once

#include "engine/core/Callback.h"
#include "engine/core/UMTDispatcher.h"
#include "foundation/log/DebugEx.h"
#include "setup/native/IAndroidHost.h"

namespace Utils {

/// Whether the plug-in answered on its error path, and its answer, if that could be read.
template <class T>
using PluginReply = Callback<bool, const std::optional<T>&>;

/// Carries the reply callback of a call into the plug-in.
template <class T>
struct CallbackStore
{
    PluginReply<T> callback;
};

/// Takes a reply on the plug-in's thread and hands it, read as a T, to the main thread.
template <class T>
class AndroidPluginCallback : public IPluginCallback
{
public:
    explicit AndroidPluginCallback(PluginReply<T> callback) : _callback(std::move(callback)) {}

    void onSuccess(const QString& result) override
    {
        DebugEx::Log("ENTER callback onSuccess: " + result);
        ProcessResponse(false, result);
    }

    void onError(const QString& result) override
    {
        DebugEx::Log("ENTER callback onError: " + result);
        ProcessResponse(true, result);
    }

private:
    void ProcessResponse(bool isError, const QString& json) const
    {
        UMTDispatcher::EnqueueAction(
            [callback = _callback, isError, json] { ThisWillBeExecutedOnTheMainThread(callback, isError, json); });
    }

    static void ThisWillBeExecutedOnTheMainThread(const PluginReply<T>& callback, bool isError, const QString& json)
    {
        const bool isPlainText = !json.startsWith('{') && !json.startsWith('[');
        callback(isError, JsonEx::ParseAs<T>(isPlainText ? QString('"' + json + '"') : json));
    }

    PluginReply<T> _callback;
};

} // namespace Utils

using Utils::CallbackStore;
