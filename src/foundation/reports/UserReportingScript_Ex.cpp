/*
 * Builds a report in steps and hands it to UserReporting. CreateUserReport runs them in the order
 * they need: AddNewUserReport makes the current report, SetInfo fills in the texts, and
 * SubmitUserReport files it and clears the slot. Separately, the static code check remembers the
 * last report code so that callers can hold back repeats.
 */
#include "foundation/reports/UserReportingScript_Ex.h"

#include "foundation/log/DebugEx.h"
#include "foundation/reports/UserReporting.h"

namespace {

constexpr float QuietSeconds = 30.0f;

// The value passed in is the fallback. If a name occurs more than once, the last entry wins.
QString Metadata(const UserReport& report, const QString& name, QString value)
{
    for (const UserReportNamedValue& entry : report.deviceMetadata) {
        if (entry.name == name)
            value = entry.value;
    }
    return value;
}

} // namespace

void UserReportingScript_Ex::OnCreate()
{
    I = this;
}

bool UserReportingScript_Ex::CheckCanSendReportCode(int reportCode)
{
    // Each check, even a refused one, starts the quiet time over. Without an instance no routine
    // runs, and the last code stays until another replaces it.
    if (I) {
        I->StopAllRoutines();
        I->StartRoutine(ClearReportCodeCrt());
    }
    // Only the latest code is remembered. Starting from 0, the codes 500, 500, 404, 500 give true,
    // false, true, true.
    return std::exchange(_lastReportCode, reportCode) != reportCode || reportCode == 0;
}

Routine UserReportingScript_Ex::ClearReportCodeCrt()
{
    co_await Seconds(QuietSeconds);
    _lastReportCode = 0;
}

void UserReportingScript_Ex::CreateUserReport(const QString& summary, const QString& category,
                                              const QString& description)
{
    AddNewUserReport(UserReporting::CreateReport());
    SetInfo(description, category, summary);
    SubmitUserReport();
}

void UserReportingScript_Ex::AddNewUserReport(UserReport report)
{
    if (report.projectIdentifier.isEmpty())
        DebugEx::LogWarning("The user report names no project.");
    report.attachments.push_back(
        {"Sample Attachment.txt", "SampleAttachment.txt", "text/plain", "This is a sample attachment."});
    report.dimensions.push_back(
        {"Platform.Version", Metadata(report, "Platform", "Unknown") + "." + Metadata(report, "Version", "0.0")});
    _currentReport = std::move(report);
}

void UserReportingScript_Ex::SetInfo(const QString& description, const QString& category, const QString& summary)
{
    // Without a current report, before AddNewUserReport or after submission, the texts are
    // dropped.
    if (!_currentReport)
        return;
    _currentReport->summary = summary;
    _currentReport->dimensions.push_back({"Category", category});
    _currentReport->fields.push_back({"Category", category});
    _currentReport->fields.push_back({"Description", description});
}

void UserReportingScript_Ex::SubmitUserReport()
{
    // The slot is emptied before sending, so a second call files nothing.
    if (const auto report = std::exchange(_currentReport, std::nullopt))
        UserReporting::Send(*report);
}
