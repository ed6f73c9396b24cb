#pragma once

#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

/// The pictures of one of the machine's cameras. The system's video stack is slow to load, so nothing touches it before
/// the cameras are first asked for. Main thread only; the frames themselves may be handed to any thread.
class CameraFeed
{
public:
    /// Takes the place of the machine's cameras; a test fills it.
    struct Substitute
    {
        QStringList names;
        /// What any of them sees now.
        std::function<QImage()> view;
    };
    static std::optional<Substitute>& Override();

    /// The cameras that face away from the user come first.
    static QStringList Devices();

    /// The camera runs in the format nearest to `wantedSize`, from `Play` on. An unknown one gives no frames.
    CameraFeed(const QString& deviceName, QSize wantedSize);
    ~CameraFeed();

    void Play();
    /// Switches the camera off and keeps its last frame.
    void Pause();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    /// The latest frame, null before the first. Its `cacheKey` changes only when a new one has come.
    const QImage& Frame();

private:
    class Capture;

    std::unique_ptr<Capture> _capture;
    QImage _frame;
    bool _isPlaying = false;
};
