/*
 * Brings up the window and the persistent scenes, then drives the program frame by frame from a
 * timer. Run loads the settings first and goes on to Play only if they are good. From there each
 * Tick steps the frame loop, applies a changed vSync and arms the timer for the next tick. The
 * frame rate and vSync are shared by the whole program and read anew each tick, so a change needs
 * no restart. Window events feed the stage, the input and the lifecycle.
 */
#include "engine/scene/Application.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>

namespace {

constexpr QSize SmallestWindow(640, 360);
constexpr double FastestFrameRate = 1000;
constexpr int SettingsExitCode = 2;

int targetFrameRate = 60;
bool vSync = true;
bool quitting = false;

int ReportBadSettings(const QString& productName, const QString& problem)
{
    qCritical().noquote() << problem;
    // The offscreen platform shows no window, so there the log and the exit code must do.
    // Elsewhere a scene shows the problem, without Play and hence without ticks.
    if (QGuiApplication::platformName() != "offscreen") {
        const Application application({.productName = productName});
        Scenes::AddPersistent({{QUrl("qrc:/Vandelix/Engine/SettingsProblem.qml")}}, {{"text", problem}});
        QGuiApplication::exec();
    }
    return SettingsExitCode;
}

} // namespace

int Application::Run(int argc, char** argv, const Edition& edition)
{
    const QGuiApplication gui(argc, argv);
    if (const auto problem = Settings::Load(Settings::FilePath()))
        return ReportBadSettings(edition.productName, *problem);

    Application application(edition);
    // Locals go in reverse order: the device result first, then the application, and `gui` last,
    // since windows need it.
    const auto loudspeakers = AudioOutput::Get().OpenDevice();
    application.Play();
    return QGuiApplication::exec();
}

Application::Application(const Edition& edition, QSize windowSize) : _window(std::make_unique<QQuickWindow>())
{
    Edition::Current() = edition;
    QCoreApplication::setApplicationName(edition.productName);
    QCoreApplication::setApplicationVersion(VANDELIX_VERSION);
    quitting = false;

    _window->setTitle(edition.productName);
    // Each edition has an icon of its own, named after it.
    _window->setIcon(QIcon(Platform::ContentPath("pictures/app/" + QString(edition.productName).remove(' ') + ".svg")));
    _window->setColor(QColor(0xFFF6E5));
    _window->setMinimumSize(SmallestWindow);
    _window->resize(windowSize);
    _window->installEventFilter(this);
    Stage::Get().setParentItem(_window->contentItem());
    Stage::Get().Fit(windowSize);

    connect(_window.get(), &QWindow::activeChanged, this, [this] { Lifecycle::Focus(_window->isActive()); });
    connect(_window.get(), &QWindow::windowStateChanged, this, &Application::UpdatePause);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &Application::UpdatePause);

    Scenes::AddPersistent(edition.persistentScenes);
    _window->show();
}

Application::~Application()
{
    quitting = true;
    // Cut first, so that the window's own signals no longer reach the lifecycle during teardown.
    // OnQuitting is raised before the scenes shut down, OnClosed after.
    _window->disconnect(this);
    OnQuitting().Raise();
    Lifecycle::Quit();
    Scenes::Shutdown();
    OnClosed().Raise();
    Stage::Get().setParentItem(nullptr);
}

Event<>& Application::OnQuitting()
{
    static Event<> event;
    return event;
}

Event<>& Application::OnClosed()
{
    static Event<> event;
    return event;
}

void Application::Play()
{
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &Application::Tick);
    _clock.start();
    _timer.start(0);
}

void Application::Quit()
{
    // Set at once, because exit only asks the event loop to return; the teardown follows in the
    // destructor.
    quitting = true;
    QCoreApplication::exit();
}

bool Application::IsQuitting()
{
    return quitting;
}
int Application::TargetFrameRate()
{
    return targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate = framesPerSecond;
}
bool Application::VSync()
{
    return vSync;
}
void Application::SetVSync(bool on)
{
    vSync = on;
}

bool Application::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        Stage::Get().Fit(_window->size());
    // A true result keeps the event from the window itself.
    return Input::Record(*event);
}

void Application::Tick()
{
    const double now = double(_clock.nsecsElapsed()) / 1e9;
    // The exchange stores the new time and yields the old one: ticks at 1.000 and 1.016 give a
    // step of 0.016 seconds.
    FrameLoop::Step(now - std::exchange(_lastTick, now));
    ApplyVSync();
    ScheduleTick();
}

void Application::ScheduleTick()
{
    const double unlimited = vSync ? _window->screen()->refreshRate() : FastestFrameRate;
    const double now = double(_clock.nsecsElapsed()) / 1e9;
    // Counting from the planned time keeps small delays from adding up. At 60 frames a second,
    // with 1.000 planned and 1.005 now, the next is due at 1.0167, so the timer gets 12 ms. After
    // a stall until 1.200 the plan moves to now, and missed ticks are not made up.
    _nextTick = std::max(_nextTick + 1 / (targetFrameRate > 0 ? targetFrameRate : unlimited), now);
    _timer.start(qRound((_nextTick - now) * 1000));
}

void Application::ApplyVSync()
{
    QSurfaceFormat format = _window->requestedFormat();
    if ((format.swapInterval() > 0) == vSync)
        return;
    // A surface keeps the swap interval that it was made with.
    format.setSwapInterval(vSync ? 1 : 0);
    _window->destroy();
    _window->setFormat(format);
    _window->show();
}

void Application::UpdatePause()
{
    const bool paused = _window->windowStates().testFlag(Qt::WindowMinimized) ||
                        QGuiApplication::applicationState() == Qt::ApplicationSuspended;
    // Both signals may report the same change; only a real switch is passed on.
    if (std::exchange(_paused, paused) != paused)
        Lifecycle::Pause(paused);
}
