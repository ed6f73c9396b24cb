#pragma once

#include "engine/core/UMTDispatcher.h"

/// The way onto the main thread for sockets, plug-ins and the log. Any thread may call it.
namespace EKelintaWiFi::Utils::ThreadHelper {

template <class F, class... Args>
void InvokeInMainThread(F action, Args... args)
{
    UMTDispatcher::EnqueueAction([=]() mutable { action(args...); });
}

inline void InvokeInMainThreadDelay(std::function<void()> action, float delay)
{
    UMTDispatcher::EnqueueAction([=] { Component::PersistentHost()->Invoke(action, delay); });
}

} // namespace EKelintaWiFi::Utils::ThreadHelper

namespace ThreadHelper = EKelintaWiFi::Utils::ThreadHelper;
