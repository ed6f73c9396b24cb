#include "tests/support/Journey.h"

#include "engine/camera/CameraFeed.h"
#include "engine/core/PendingWork.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "tests/support/Frames.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr const char* RunVariable = "VANDELIX_TEST_RUN";

void WriteSettings(const Standin::School& school)
{
    QDir().mkpath(QFileInfo(Settings::FilePath()).path());
    QFile file(Settings::FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(school.ClientSettings().dump()));
}

/// Makes the run's first failure its last, before a kill can swallow the report.
class EndOnFailure : public testing::EmptyTestEventListener
{
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed()) {
            std::fflush(nullptr);
            std::_Exit(1);
        }
    }
};

bool IsKilled(const QProcess& process)
{
    return process.exitStatus() == QProcess::CrashExit && process.exitCode() == SIGKILL;
}

} // namespace

Journey::Journey()
{
    Random::Seed(1);
    CameraFeed::Override().emplace();
    Platform::Override().language = SystemLanguage::English;
    Platform::Override().openUrl = [](const QUrl&) {};
}

Journey::~Journey()
{
    Quit();
    ExpectNoSecretsStored();
}

void Journey::Step()
{
    const auto before = std::llround(Time::Real() * 1e6);
    Sandbox::KeepDiskFull();
    FrameLoop::Step(Frames::Length);
    clock.Advance(std::chrono::microseconds(std::llround(Time::Real() * 1e6) - before));
    if (_school)
        _school->Poll();
    onStep.Raise();
    WaitForReplies();
}

void Journey::Start(const Edition& edition, QSize windowSize)
{
    WriteSettings(School());
    ASSERT_EQ(Settings::Load(Settings::FilePath()), std::nullopt);
    Time::SetCalendar(clock.Now());

    _application = std::make_unique<Application>(edition, windowSize);
    Window().requestActivate();
    // QTest's own wait sleeps ten milliseconds between looks, which a launch would count several times.
    for (const QDeadlineTimer deadline(30s); !Window().isActive(); QThread::usleep(200)) {
        ASSERT_FALSE(deadline.hasExpired()) << "The window never became active";
        QCoreApplication::processEvents();
    }
    // What the launch set going, such as opening the local store, has ended by the first frame, however long the
    // window took to come up.
    WaitForReplies();
    Step();
}

void Journey::Quit()
{
    _application.reset();
}

void Journey::InEarlierRun(const std::function<void()>& run, std::optional<Sandbox::Disk> disk)
{
    const int number = ++_earlierRuns;
    if (qEnvironmentVariableIsSet(RunVariable)) {
        if (qEnvironmentVariableIntValue(RunVariable) != number)
            return;
        run();
        Quit();
        Kill();
    }

    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = Sandbox::SharedEnvironment(disk);
    environment.insert(RunVariable, QString::number(number));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name()), "--gtest_brief=1"});
    process.waitForFinished(-1);
    ASSERT_TRUE((process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) || IsKilled(process))
        << "Run " << number << " failed:\n"
        << process.readAll().toStdString();
}

void Journey::Kill()
{
    std::fflush(nullptr);
    std::_Exit(HasFailure() ? 1 : 0);
}

void Journey::KillAfter(std::chrono::microseconds delay)
{
    if (HasFailure())
        Kill();
    testing::UnitTest::GetInstance()->listeners().Append(new EndOnFailure);
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        std::raise(SIGKILL);
    }).detach();
}

void Journey::ExpectNoSecretsStored()
{
    QStringList texts = secrets;
    for (const Standin::Demo::Person& person : Standin::Demo::All)
        texts << person.password;
    texts << Settings::Get().cipherPassword << Settings::Get().mailPassword;
    if (_school)
        texts << _school->SigningKey();
    texts.removeAll(QString());

    std::vector<QByteArray> forms;
    for (const QString& text : texts) {
        forms.push_back(text.toUtf8());
        forms.push_back(text.toUtf8().toBase64());
        forms.push_back(QUrl::toPercentEncoding(text));
    }
    // Anything shaped like a signed token, whose header is always an object, is asked of the school.
    static const QRegularExpression token(R"(eyJ[\w-]+\.[\w-]+\.[\w-]+)");
    const auto expectNone = [&](const QByteArray& bytes, const QString& where) {
        for (const QByteArray& form : forms)
            EXPECT_FALSE(bytes.contains(form)) << where.toStdString() << " holds " << form.toStdString();
        for (auto match = token.globalMatch(QString::fromLatin1(bytes)); _school && match.hasNext();) {
            const QString found = match.next().captured();
            EXPECT_FALSE(_school->Issued(found)) << where.toStdString() << " holds the token " << found.toStdString();
        }
    };

    const QString settings = QFileInfo(Settings::FilePath()).canonicalFilePath();
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        for (QDirIterator found(Sandbox::Path(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             found.hasNext();) {
            QFile file(found.next());
            // The settings are the user's own, not the application's.
            if (QFileInfo(file).canonicalFilePath() != settings && file.open(QIODevice::ReadOnly))
                expectNone(file.readAll(), file.fileName());
        }
    }
    if (!_school)
        return;
    // What it reports goes out as error reports and mails, whose bodies are Base64.
    for (const Standin::Json& report : _school->Data().Rows("SELECT text_error FROM error_reports"))
        expectNone(QByteArray::fromStdString(report["text_error"].get<std::string>()), "an error report");
    for (const Standin::Mail& mail : _school->Mails()) {
        const qsizetype body = mail.data.indexOf("\r\n\r\n");
        expectNone(mail.data, "a mail");
        expectNone(QByteArray::fromBase64(mail.data.mid(body + 4).replace("\r\n", "")), "a mail's body");
    }
}

Standin::School& Journey::School()
{
    if (!_school)
        _school = std::make_unique<Standin::School>(Sandbox::Path("school"), clock);
    return *_school;
}

void Journey::WaitForReplies()
{
    // Qt opens at most six connections to a host. While the school holds that many, further requests wait in Qt's
    // queue and never reach it; the clock must run on until the held ones time out, as it would for a user.
    constexpr int ConnectionsPerHost = 6;
    const auto isAwaiting = [this] {
        const int held = _school ? _school->HeldRequests() : 0;
        return PendingWork::Count() > held + heldElsewhere() && held < ConnectionsPerHost;
    };
    // Qt closes a request that timed out on another thread; until then the school counts it in place of its retry.
    if (_school && _school->HeldRequests() > 0)
        QThread::msleep(5);
    Settle();
    for (const QDeadlineTimer deadline(30s); isAwaiting() && !_stalled; Settle()) {
        _stalled = deadline.hasExpired();
        EXPECT_FALSE(_stalled) << PendingWork::Count() << " pieces of pending work never end";
        QThread::usleep(200);
    }
}
