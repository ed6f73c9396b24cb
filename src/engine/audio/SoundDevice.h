#pragma once

#include <QThread>

#include <functional>
#include <span>

/// The machine's loudspeakers. They are found and fed on a thread of their own, so that neither the launch waits for
/// the sound system nor the sound for a slow frame. Without any, the thread just ends.
class SoundDevice final : private QThread
{
public:
    /// Fills a block in the mixer's format. It is called on the device's thread.
    using Supply = std::function<void(std::span<qint16>)>;

    explicit SoundDevice(Supply supply);
    ~SoundDevice() override;

private:
    void run() override;

    Supply _supply;
};
