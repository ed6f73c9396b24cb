#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Edition.h"

#include <QElapsedTimer>
#include <QSize>
#include <QTimer>

#include <memory>

class QQuickWindow;

/// A running edition: its window, its persistent scenes, and the timer that steps its frames.
class Application : public QObject
{
public:
    static constexpr int UnlimitedFrameRate = -1;

    /// A program's whole `main`.
    static int Run(int argc, char** argv, const Edition& edition);

    /// Opens the window and loads the persistent scenes. Frames are stepped by Play, or by hand.
    explicit Application(const Edition& edition, QSize windowSize = {1280, 720});
    /// Runs the quit hooks and destroys all scenes.
    ~Application() override;

    void Play();
    QQuickWindow& Window() const { return *_window; }

    static void Quit();
    static bool IsQuitting();
    /// For services that are no components: raised before the quit hooks, and after the last scene is gone.
    static Event<>& OnQuitting();
    static Event<>& OnClosed();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool VSync();
    static void SetVSync(bool on);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Tick();
    void ScheduleTick();
    void ApplyVSync();
    void UpdatePause();

    std::unique_ptr<QQuickWindow> _window;
    QTimer _timer;
    QElapsedTimer _clock;
    double _lastTick = 0;
    double _nextTick = 0;
    bool _paused = false;
};
