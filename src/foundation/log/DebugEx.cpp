/*
 * Formats diagnostics and hands them to Qt's logging under one category, where the installed
 * message handler receives them. The overloads for numbers and JSON turn their value into text and
 * go through the main Log. Warnings and errors keep their own severity, and errors also carry the
 * caller's place in the source.
 */
#include "foundation/log/DebugEx.h"

#include "engine/core/Time.h"
#include "engine/platform/Edition.h"
#include "foundation/text/Numbers.h"

#include <QLoggingCategory>

namespace Utils {
namespace {

Q_LOGGING_CATEGORY(Category, "vandelix")

void WriteError(const QString& line, CallSite site)
{
    // Built by hand, because the qCCritical macro would record this function as the place of the
    // error instead of the caller.
    QMessageLogger(site.file, site.line, site.function).critical(Category()).noquote() << line;
}

} // namespace

void DebugEx::Log(const QString& message, const QString& tag, bool editorOnly)
{
    // When the category is disabled, the macro skips the whole stream, AddTime included.
    if (!editorOnly || Edition::Current().isTestMode)
        qCInfo(Category).noquote() << AddTime(message, tag);
}

void DebugEx::Log(float value, bool editorOnly)
{
    Log(Numbers::ToText(value), {}, editorOnly);
}

void DebugEx::LogObject(const Json& value, bool editorOnly)
{
    Log(JsonEx::ToText(value), {}, editorOnly);
}

void DebugEx::LogWarning(const QString& message, const QString& tag)
{
    qCWarning(Category).noquote() << AddTime(message, tag);
}

void DebugEx::LogError(const QString& message, CallSite site)
{
    WriteError(AddTime(message), site);
}

void DebugEx::LogException(const std::exception& exception, CallSite site)
{
    const QString message = QString::fromUtf8(exception.what());
    qCInfo(Category).noquote() << message + ":";
    WriteError("Exception: " + message, site);
}

QString DebugEx::AddTime(const QString& message, const QString& tag)
{
    const QString label = tag.isEmpty() ? QString() : " [" + tag + "]";
    return "[" + Time::Calendar().toString("HH:mm:ss.zzz") + "]" + label + " " + message;
}

} // namespace Utils
