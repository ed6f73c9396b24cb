/*
 * Guards one mixer with a mutex and moves it on from two sides. The device's thread pulls blocks
 * through the supply callback, while With first lets FollowClock make up the time that no device
 * has covered. Both ways of mixing go through Render, which also appends the block to a running
 * capture.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/SoundDevice.h"
#include "engine/core/Time.h"

#include <cmath>

namespace {

using Steady = std::chrono::steady_clock;

/// A device that has taken nothing for this long is gone, and must not hold up whoever waits for a clip's end.
constexpr std::chrono::milliseconds DevicePatience{500};

} // namespace

AudioOutput& AudioOutput::Get()
{
    static AudioOutput output;
    return output;
}

std::shared_ptr<SoundDevice> AudioOutput::OpenDevice()
{
    return std::make_shared<SoundDevice>([this](std::span<qint16> block) {
        const std::scoped_lock lock(_mutex);
        _lastPulled = Steady::now();
        Render(block);
    });
}

void AudioOutput::StartCapture()
{
    // With brings the mixer up to the present first, so the time before this call stays out of the
    // capture.
    With([this](Mixer&) { _capture = AudioClip{"Capture", Mixer::Channels, Mixer::Frequency, {}}; });
}

AudioClip AudioOutput::FinishCapture()
{
    return With([this](Mixer&) { return std::exchange(_capture, {}).value_or(AudioClip()); });
}

void AudioOutput::FollowClock()
{
    const qint64 now = std::llround(Time::Real() * Mixer::Frequency);
    // The mark moves on even while a device sets the pace; otherwise the time it covered would be
    // mixed again once it falls silent.
    const qint64 frames = now - std::exchange(_clockFrame, now);
    if (frames <= 0 || (_lastPulled && Steady::now() - *_lastPulled < DevicePatience))
        return;
    if (!_capture)
        return _mixer.Skip(frames);
    std::vector<qint16> block(frames * Mixer::Channels);
    Render(block);
}

void AudioOutput::Render(std::span<qint16> block)
{
    _mixer.Render(block);
    if (_capture)
        _capture->samples.insert(_capture->samples.end(), block.begin(), block.end());
}
