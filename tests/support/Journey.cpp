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

#include <QDeadlineTimer>
#include <QProcess>
#include <QQuickWindow>
#include <QThread>
#include <QtGui/qtestsupport_gui.h>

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
}

void Journey::Step()
{
    const auto before = std::llround(Time::Real() * 1e6);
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window(), 30'000));
    Step();
}

void Journey::Quit()
{
    _application.reset();
}

void Journey::InEarlierRun(const std::function<void()>& run)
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
    QProcessEnvironment environment = Sandbox::SharedEnvironment();
    environment.insert(RunVariable, QString::number(number));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name()), "--gtest_brief=1"});
    process.waitForFinished(-1);
    ASSERT_TRUE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << "Run " << number << " failed:\n"
        << process.readAll().toStdString();
}

void Journey::Kill()
{
    std::fflush(nullptr);
    std::_Exit(HasFailure() ? 1 : 0);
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
