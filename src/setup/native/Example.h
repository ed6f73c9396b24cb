#pragma once

#include "engine/core/Singleton.h"
#include "setup/native/NativeCallback.h"

/// The pattern of a native call that answers later.
class Example
{
public:
    struct ResultData
    {
        bool Success = false;
        QString ValueStr;
        int ValueInt = 0;

        JSON_RECORD(ResultData, Success, ValueStr, ValueInt)
    };

    static void GetSomeData(const QString& key, const Callback<const ResultData&>& completionHandler)
    {
        if (auto* plugin = Singleton<IIosPlugin>::I())
            plugin->GetSomeDataWithCallback(key, NativeCallback::ActionToHandle(completionHandler));
    }
};
