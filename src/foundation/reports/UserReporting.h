#pragma once

#include "foundation/reports/UserReport.h"

/// Gathers and files user reports. There is no report service, so they go to a local file that a school can pass on.
/// Main thread only.
class UserReporting
{
public:
    /// The latest events travel with every later report.
    static void LogEvent(UserReportEventLevel level, const QString& message);

    /// A report with the device's description and the event log filled in.
    static UserReport CreateReport();
    /// Adds the report to the file, which keeps the latest ones. A failure is logged.
    static bool Send(const UserReport& report);

    static QString FilePath();
};
