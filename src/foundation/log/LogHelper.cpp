/*
 * Collects Qt's log output in memory and moves it to disk on request. While capturing is on, the
 * message handler appends main-thread messages to `logs` and has those of other threads logged
 * again on the main thread, so it fills the buffer without a lock. Messages then go on to the
 * handler that was installed before. UpdateLogs writes what lies beyond currentLogsPos, while
 * saving and uploading take the whole buffer. Init sets the file name and the main thread that
 * capturing relies on.
 */
#include "foundation/log/LogHelper.h"

#include "engine/core/IErrorLog.h"
#include "engine/core/Singleton.h"
#include "engine/core/ThreadHelper.h"
#include "engine/core/Time.h"
#include "engine/platform/Edition.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "foundation/ICurrentUser.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileName.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/log/ILogServer.h"
#include "foundation/reports/UserReporting.h"
#include "foundation/text/StringEx.h"

#include <QCoreApplication>
#include <QDir>

#include <atomic>
#include <thread>

namespace Utils {
namespace {

constexpr qint64 KeptSeconds = 7 * 24 * 60 * 60;
constexpr int AndroidQ = 29;

/// UTF-8, which takes half the memory of a QString over a whole run.
QByteArray logs;
// The number of bytes of `logs` already in the file. Capture adds whole lines, so cutting here
// does not split a UTF-8 character.
qsizetype currentLogsPos = 0;
// Empty until the first Init, which tells a first start from a restart by it.
QString logFile;
std::atomic<std::thread::id> mainThread;
std::atomic<QtMessageHandler> nextHandler = nullptr;
std::atomic<bool> capturing = false;

void Capture(QString line, QtMsgType type, const QMessageLogContext& context)
{
    if (line.startsWith("panel/error/save"))
        return;
    if (const qsizetype key = line.lastIndexOf("&transactionKey="); key > 0)
        line.truncate(key);
    // A message logged without its place in the source has a null file. Otherwise an error gets a
    // second line such as "  at Load (Table.cpp:40)".
    if ((type == QtCriticalMsg || type == QtFatalMsg) && context.file) {
        const QString file = QFileInfo(context.file).fileName();
        line += QString("\n  at %1 (%2:%3)").arg(context.function, file).arg(context.line);
    }
    logs += line.toUtf8() + '\n';
}

void RepeatOnMainThread(const QString& message)
{
    const QString line = StringEx::AddColorTag("Log from other Thread: ", Colors::Red) + message;
    // The repeat comes back through the handler as an info line, whatever the severity was. It
    // gets a new time stamp, and one already in the message stays behind it.
    ThreadHelper::InvokeInMainThread([line] { DebugEx::Log(line); });
}

void OnLogMessageReceived(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (capturing && LogHelper::IsMainThread()) {
        Capture(message, type, context);
        // Qt aborts the program once the handler returns from a fatal message, so the buffer must
        // be written now.
        if (type == QtFatalMsg)
            LogHelper::UpdateLogs();
    } else if (capturing) {
        RepeatOnMainThread(message);
    }
    // Still null while Init is installing the handler, although messages may already arrive.
    if (const QtMessageHandler next = nextHandler)
        next(type, context, message);
}

void DeleteOldLogs()
{
    for (const QFileInfo& file : QDir(LogHelper::LogFolder()).entryInfoList({"*.log"}, QDir::Files)) {
        // Not every file system keeps the time of creation, and a restored backup resets it.
        const QDateTime birth = file.birthTime();
        // The earlier time counts: a file last changed ten days ago but restored yesterday is ten
        // days old and gets deleted.
        const QDateTime created = birth.isValid() ? std::min(birth, file.lastModified()) : file.lastModified();
        if (created.secsTo(Time::Calendar()) > KeptSeconds && QFile::remove(file.filePath()))
            DebugEx::Log("Delete log:", file.absoluteFilePath());
    }
}

int SdkVersion()
{
#ifdef Q_OS_ANDROID
    return QNativeInterface::QAndroidApplication::sdkVersion();
#else
    return 0;
#endif
}

/// Lets the engine's errors through the same door as all others.
struct EngineErrors : IErrorLog
{
    void LogError(const QString& message, const char* file, int line, const char* function) override
    {
        DebugEx::LogError(message, {file, line, function});
    }
};

void Application_quitting()
{
    if (auto* server = Singleton<ILogServer>::I())
        server->SetQuitting();
}

} // namespace

void LogHelper::Init()
{
    if (capturing)
        return;
    const bool firstRun = logFile.isEmpty();
    logFile = LogFolder() + "/" + Time::Calendar().toString("ddMMyyyy_HHmmss") + ".log";
    QDir().mkpath(LogFolder());
    DeleteOldLogs();

    // The thread must be known before capturing starts, or the first messages would be taken for
    // those of another thread.
    mainThread = std::this_thread::get_id();
    capturing = true;
    // After DeInit the handler is still installed. Installing it again could make it its own
    // nextHandler, and a message would then call it without end. The subscriptions would be
    // doubled as well.
    if (firstRun) {
        nextHandler = qInstallMessageHandler(OnLogMessageReceived);
        // Registered by address, so it has to outlive this call.
        static EngineErrors engineErrors;
        Singleton<IErrorLog>::SetInstance(&engineErrors);
        Application::OnQuitting().Subscribe(Owner::Process(), Application_quitting);
        Application::OnClosed().Subscribe(Owner::Process(), DeInit);
    }

    const int sdk = SdkVersion();
    // API level 29 is logged as "Q", others as their number, and 0 stands for a platform other
    // than Android.
    DebugEx::Log("SDK version: " + (sdk == AndroidQ ? "Q" : QString::number(sdk)));
}

void LogHelper::DeInit()
{
    // The handler stays in the chain, since others may have been installed on top of it.
    capturing = false;
    // Capturing is off by now, so the error of a failed write goes to the next handler but not
    // into the buffer.
    UpdateLogs();
}

bool LogHelper::IsMainThread()
{
    return mainThread.load() == std::this_thread::get_id();
}

QString LogHelper::LogFolder()
{
    return Platform::DataPath("Logs");
}

QString LogHelper::LogFile()
{
    return logFile;
}

QString LogHelper::Logs()
{
    return QString::fromUtf8(logs);
}

void LogHelper::UpdateLogs()
{
    if (logFile.isEmpty())
        return;
    QByteArray added = logs.mid(currentLogsPos);
    // Only the copy for the file loses its tags; the buffer and the position keep counting the raw
    // bytes.
    if (Edition::Current().isTestMode)
        added = StringEx::StripTags(QString::fromUtf8(added)).toUtf8();

    QFile file(logFile);
    QFileInfo(file).dir().mkpath(".");
    // The position moves only after a complete write. After a failure the next call appends the
    // same part again, together with what has come since.
    if (file.open(QIODevice::Append) && file.write(added) == added.size() && file.flush())
        currentLogsPos = logs.size();
    else
        DebugEx::LogError(QString("Cannot write %1: %2").arg(logFile, file.errorString()));
}

QString LogHelper::SaveAndGetCurrentLogs(const QString& fileName)
{
    QString path = fileName;
    if (path.isEmpty()) {
        const auto* user = Singleton<ICurrentUser>::I();
        path = Platform::DataPath() + "/" + FileName::Escape(user ? user->GetSaveName() : "user") +
               FileTime(Time::Calendar()) + ".log";
    }
    return AtomicFile::Write(path, QByteArray(logs)) ? path : QString();
}

QString LogHelper::FileTime(const QDateTime& time)
{
    // Hour 0 gives (0 + 11) % 12 + 1 = 12, hour 12 gives 12 and hour 15 gives 3.
    const int hourOfTwelve = (time.time().hour() + 11) % 12 + 1;
    return time.toString("_ddMMyyyy_") + QString::number(hourOfTwelve) + time.toString("_m_s");
}

void LogHelper::ReportWarning(const QString& message)
{
    DebugEx::LogWarning(message);
    UserReporting::LogEvent(UserReportEventLevel::Warning, "Warning: " + message);
}

void LogHelper::SendCurrentLogsToKelinta(const QString& id_error)
{
    if (auto* server = Singleton<ILogServer>::I())
        server->UploadLog(id_error, Logs());
}

} // namespace Utils
