#pragma once

#include "foundation/log/LoggedRequest.h"

#include <QDateTime>
#include <QString>

namespace Utils {

/// Keeps every line that reaches Qt's log during the run, appends them to the run's file under "Logs", and words the
/// lines about web requests. Main thread only; lines from other threads are handed over to it.
class LogHelper
{
public:
    static constexpr int TruncatedLength = 250;

    /// Starts capturing and deletes log files older than a week. Later calls do nothing.
    static void Init();
    /// Stops capturing and flushes. Runs by itself when the application quits.
    static void DeInit();
    /// False on every thread before `Init`.
    static bool IsMainThread();

    static QString LogFolder();
    static QString LogFile();
    /// Everything captured so far.
    static QString Logs();
    /// Appends what is new to the log file.
    static void UpdateLogs();
    /// Writes the whole log to `fileName`, or to a new file named after the user. Returns the path; empty on failure.
    static QString SaveAndGetCurrentLogs(const QString& fileName = {});
    /// "_ddMMyyyy_h_m_s" with the hour of a twelve-hour clock, which ends the names of saved logs.
    static QString FileTime(const QDateTime& time);

    /// Logs a request with its credentials blanked. `startTime` is the real time since start-up when it began.
    static void ProcessResponse(const LoggedRequest& request, double startTime, bool isCanceled = false);
    /// Logs a warning that also travels with later user reports.
    static void ReportWarning(const QString& message);
    static void SendUserReportToKelinta(const QString& summary, const QString& category, const LoggedRequest& request);
    static void SendCurrentLogsToKelinta(const QString& id_error);

    /// Empties the values of passwords, tokens and keys in an address, a form or a JSON text.
    static QString HideCredentials(const QString& text);
};

} // namespace Utils

using Utils::LogHelper;
