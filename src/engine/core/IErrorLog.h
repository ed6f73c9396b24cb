#pragma once

#include <QString>

/// Writes an error line into the application's log, time-stamped like all others. Played by the log once it has
/// started; until then the engine writes to Qt's log itself.
class IErrorLog
{
public:
    virtual ~IErrorLog() = default;

    virtual void LogError(const QString& message, const char* file, int line, const char* function) = 0;
};
