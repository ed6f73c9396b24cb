#pragma once

#include "engine/audio/AudioClip.h"

#include <span>

/// Adds the playing clips up to one stereo signal. It knows neither clocks nor threads.
class Mixer
{
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;

    /// What all voices of one source share.
    struct Controls
    {
        float volume = 1;
        float pitch = 1;
        bool paused = false;
    };

    struct Voice
    {
        const void* source = nullptr;
        AudioClipPtr clip;
        Controls controls;
        float volumeScale = 1;
        bool isOneShot = false;
        double position = 0; ///< In the clip's frames.
        float fade = 1;      ///< Falls to 0 once the voice has lost its source.
    };

    /// Unless it is a one-shot, the voice takes the place of its source's earlier one.
    void Play(Voice voice);
    void Stop(const void* source);
    void SetControls(const void* source, const Controls& controls);
    bool HasVoice(const void* source) const;
    /// The listener's volume. It is 0 until there is one.
    void SetVolume(float volume) { _volume = volume; }

    void Render(std::span<qint16> output);
    /// Moves on as `Render` does, without the work.
    void Skip(qint64 frames);

private:
    void Add(Voice& voice);
    void DropFinished();

    std::vector<Voice> _voices;
    std::vector<float> _sum;
    float _volume = 0;
};
