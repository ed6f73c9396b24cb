#pragma once

#include "foundation/json/Json.h"

#include <QString>

#include <exception>

namespace Utils {

/// Where an error was logged; filled in by the compiler.
struct CallSite
{
    static constexpr CallSite Here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                   const char* function = __builtin_FUNCTION())
    {
        return {file, line, function};
    }

    const char* file;
    int line;
    const char* function;
};

/// Writes time-stamped diagnostics to Qt's log, in the category "vandelix". May be called from any thread.
/// `editorOnly` lines are written only in the workbench.
class DebugEx
{
public:
    static void Log(const QString& message, const QString& tag = {}, bool editorOnly = false);
    static void Log(float value, bool editorOnly = false);
    static void LogObject(const Json& value, bool editorOnly = false);
    static void LogWarning(const QString& message, const QString& tag = {});
    static void LogError(const QString& message, CallSite site = CallSite::Here());
    static void LogException(const std::exception& exception, CallSite site = CallSite::Here());

    /// "[14:03:07.251] [tag] message"
    static QString AddTime(const QString& message, const QString& tag = {});

    /// States an expectation to the reader; a child's game is never stopped by one.
    static void Assert(bool /*condition*/, const QString& /*message*/ = {}) {}
};

} // namespace Utils

using Utils::DebugEx;
