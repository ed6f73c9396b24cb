/*
 * Finds a camera by name and hands out its latest picture on request. Capture receives frames from
 * the video sink and keeps just the newest, which Frame converts when it is called. A substitute
 * set through Override replaces both the device list and the pictures, and a feed made while it is
 * set opens no camera.
 */
#include "engine/camera/CameraFeed.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace {

QList<QCameraDevice> Cameras()
{
    QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    // Stable, so that cameras keep the system's order within the two groups.
    std::stable_partition(cameras.begin(), cameras.end(),
                          [](const auto& one) { return one.position() == QCameraDevice::BackFace; });
    return cameras;
}

/// By the number of pixels, so that it does not matter which way the screen is held; then the faster one.
QCameraFormat NearestFormat(const QCameraDevice& device, QSize wanted)
{
    const auto distance = [wanted](const QCameraFormat& format) {
        const QSize size = format.resolution();
        // For a wanted 1280 x 720, a format of 720 x 1280 is at distance 0. Between equals the
        // negated rate decides: -30 is less than -15, so 30 frames a second wins.
        return std::pair(std::abs(size.width() * size.height() - wanted.width() * wanted.height()),
                         -format.maxFrameRate());
    };
    const QList<QCameraFormat> formats = device.videoFormats();
    return formats.empty() ? QCameraFormat() : *std::ranges::min_element(formats, {}, distance);
}

} // namespace

/// A real camera. Frames are converted only when somebody looks at them.
class CameraFeed::Capture
{
public:
    Capture(const QCameraDevice& device, QSize wantedSize) : camera(device)
    {
        camera.setCameraFormat(NearestFormat(device, wantedSize));
        _session.setCamera(&camera);
        _session.setVideoSink(&_sink);
        // Each frame replaces the one before, so frames that nobody asked for are never converted.
        QObject::connect(&_sink, &QVideoSink::videoFrameChanged, &_sink,
                         [this](const QVideoFrame& frame) { _unseen = frame; });
    }

    // Taking the frame empties _unseen, so each one is converted once and a second call gives a
    // null image until another arrives.
    QImage TakeUnseen() { return _unseen.isValid() ? std::exchange(_unseen, {}).toImage() : QImage(); }

    QCamera camera;

private:
    QVideoFrame _unseen;
    QVideoSink _sink;
    // Declared last and so destroyed first, while the camera and the sink it points to still
    // exist.
    QMediaCaptureSession _session;
};

std::optional<CameraFeed::Substitute>& CameraFeed::Override()
{
    static std::optional<Substitute> substitute;
    return substitute;
}

QStringList CameraFeed::Devices()
{
    if (Override())
        return Override()->names;
    QStringList names;
    for (const QCameraDevice& camera : Cameras())
        names << camera.description();
    return names;
}

CameraFeed::CameraFeed(const QString& deviceName, QSize wantedSize)
{
    if (Override())
        return;
    const QList<QCameraDevice> cameras = Cameras();
    // Of several cameras with the same name the first is taken. Without a match _capture stays
    // null, and the other methods check for that.
    if (const auto found = std::ranges::find(cameras, deviceName, &QCameraDevice::description); found != cameras.end())
        _capture = std::make_unique<Capture>(*found, wantedSize);
}

// Defined here because deleting the unique_ptr's Capture needs the complete class, which the
// header only declares.
CameraFeed::~CameraFeed() = default;

void CameraFeed::Play()
{
    _isPlaying = true;
    if (_capture)
        _capture->camera.start();
}

void CameraFeed::Pause()
{
    _isPlaying = false;
    if (_capture)
        _capture->camera.stop();
}

void CameraFeed::Stop()
{
    Pause();
    _frame = {};
}

const QImage& CameraFeed::Frame()
{
    if (!_isPlaying)
        return _frame;
    // Looked up on each call, so a substitute set after construction takes over too. Without a
    // fresh picture the old _frame stays untouched, and with it its cacheKey.
    if (Override() && Override()->view)
        _frame = Override()->view();
    else if (const QImage fresh = _capture ? _capture->TakeUnseen() : QImage(); !fresh.isNull())
        _frame = fresh;
    return _frame;
}
