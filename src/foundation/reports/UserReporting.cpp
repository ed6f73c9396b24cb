/*
 * Keeps a short event log in memory and files reports in a local JSON list. CreateReport copies
 * the log without emptying it, so consecutive reports may share events. Send reads the whole list,
 * adds the report and writes everything back.
 */
#include "foundation/reports/UserReporting.h"

#include "engine/core/Time.h"
#include "engine/platform/Edition.h"
#include "engine/platform/Platform.h"
#include "foundation/files/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <deque>

namespace {

constexpr std::size_t KeptEvents = 50;
constexpr std::size_t KeptReports = 20;
constexpr qsizetype MaxEventLength = 2000;

std::deque<UserReportEvent> events;

} // namespace

void UserReporting::LogEvent(UserReportEventLevel level, const QString& message)
{
    events.push_back({Time::Calendar(), level, message.left(MaxEventLength)});
    // One event is added per call, so dropping one is enough to hold the limit.
    if (events.size() > KeptEvents)
        events.pop_front();
}

UserReport UserReporting::CreateReport()
{
    return {.projectIdentifier = Edition::Current().productName,
            .created = Time::Calendar(),
            .deviceMetadata = {{"Platform", QSysInfo::kernelType()},
                               {"Version", QCoreApplication::applicationVersion()},
                               {"OperatingSystem", QSysInfo::prettyProductName()},
                               {"Processor", QSysInfo::currentCpuArchitecture()}},
            .events = {events.begin(), events.end()}};
}

bool UserReporting::Send(const UserReport& report)
{
    const QByteArray stored = AtomicFile::Read(FilePath()).value_or(QByteArray());
    auto reports = JsonEx::ParseAs<std::vector<UserReport>>(stored);
    if (!reports) {
        // A missing file leads to a new list. An unreadable one has to be set aside first; if that
        // fails, the report is given up rather than written over the old content.
        if (QFile::exists(FilePath()) && !AtomicFile::SetAside(FilePath()))
            return false;
        reports.emplace();
    }
    reports->push_back(report);
    // The oldest are at the front: with 20 stored, the new one makes 21 and the first is erased.
    if (reports->size() > KeptReports)
        reports->erase(reports->begin(), reports->end() - KeptReports);
    return AtomicFile::Write(FilePath(), JsonEx::ToIndentedText(JsonEx::From(*reports)).toUtf8());
}

QString UserReporting::FilePath()
{
    return Platform::DataPath("UserReports.json");
}
