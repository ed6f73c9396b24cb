#pragma once

#include "engine/audio/Mixer.h"
#include "engine/core/Event.h"

#include <chrono>
#include <optional>

class SoundDevice;

/// Runs the one mixer. A sound device sets its pace; while none does, it follows the real clock, so that clips end on
/// time on a machine without sound and under a test's clock.
class AudioOutput
{
public:
    static AudioOutput& Get();

    /// Sound goes to the machine's loudspeakers for as long as the result lives.
    [[nodiscard]] std::shared_ptr<SoundDevice> OpenDevice();

    /// Gives `use` the mixer as it stands now, locked against the device's thread.
    template <class Use>
    auto With(Use use)
    {
        const std::scoped_lock lock(_mutex);
        FollowClock();
        return use(_mixer);
    }

    /// Keeps all that is mixed from now on.
    void StartCapture();
    AudioClip FinishCapture();

    /// Raised for each clip that a source starts.
    Event<const AudioClip&> onPlay;

private:
    AudioOutput() = default;

    void FollowClock();
    void Render(std::span<qint16> block);

    std::mutex _mutex;
    Mixer _mixer;
    qint64 _clockFrame = 0;
    std::optional<std::chrono::steady_clock::time_point> _lastPulled;
    std::optional<AudioClip> _capture;
};
