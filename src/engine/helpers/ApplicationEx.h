#pragma once

#include "engine/platform/Platform.h"

#include <QCoreApplication>

namespace ApplicationEx {

inline Platform::Kind platform()
{
    return Platform::Current();
}

/// The value of the first argument of the form "/name=value".
inline std::optional<QString> TryGetCmdArg(const QString& name,
                                           const QStringList& arguments = QCoreApplication::arguments())
{
    for (const QString& argument : arguments) {
        if (argument.startsWith('/' + name + '='))
            return argument.section('=', 1);
    }
    return std::nullopt;
}

inline bool HasCmdArg(const QString& name, const QStringList& arguments = QCoreApplication::arguments())
{
    return std::ranges::any_of(arguments, [&](const QString& argument) { return argument.startsWith('/' + name); });
}

} // namespace ApplicationEx
