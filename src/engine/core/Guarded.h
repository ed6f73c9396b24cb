#pragma once

#include <QtGlobal>

#include <exception>

/// Runs `work` and logs what it throws, so that one failing hook, routine or action leaves the others alone.
template <class Work>
void Guarded(Work&& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        qCritical("Exception: %s", error.what());
    }
}
