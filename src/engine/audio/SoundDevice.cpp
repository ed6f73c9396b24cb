/*
 * Runs an audio sink on its own thread, where a timer regularly tops up the sink's buffer with
 * blocks from the supply function. The sink, its stream and the timer all live inside run, so they
 * are made, used and destroyed on that one thread.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/audio/Mixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace {

constexpr qint64 BufferMicroseconds = 60'000;
constexpr int RefillMilliseconds = 10;

} // namespace

SoundDevice::SoundDevice(Supply supply) : _supply(std::move(supply))
{
    setObjectName("sound");
    start(HighPriority);
}

SoundDevice::~SoundDevice()
{
    // The thread uses _supply, so it must have ended before the members are destroyed.
    quit();
    wait();
}

void SoundDevice::run()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    QAudioFormat format;
    format.setSampleRate(Mixer::Frequency);
    format.setChannelCount(Mixer::Channels);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioSink sink(device, format);
    // 60 ms are 2646 frames of 4 bytes, 10584 bytes in all, which leaves room for several late
    // refills.
    sink.setBufferSize(format.bytesForDuration(BufferMicroseconds));
    QIODevice* stream = sink.start();
    if (!stream)
        return;

    std::vector<qint16> block;
    QTimer refill;
    // With the sink as context the lambda runs on this thread; the SoundDevice object itself
    // belongs to the thread that made it.
    connect(&refill, &QTimer::timeout, &sink, [&] {
        if (sink.state() == QAudio::StoppedState)
            return quit();
        // Only whole frames that fit now are asked for, so the mixer does not move past sound that
        // the sink has no room for.
        block.resize(size_t(format.framesForBytes(qint32(sink.bytesFree()))) * Mixer::Channels);
        if (block.empty())
            return;
        _supply(block);
        stream->write(reinterpret_cast<const char*>(block.data()), qint64(block.size() * sizeof(qint16)));
    });
    refill.setTimerType(Qt::PreciseTimer);
    refill.start(RefillMilliseconds);
    exec();
}
