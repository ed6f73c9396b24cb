/*
 * Keeps a list of voices, each with its own position in a clip, and sums them into blocks of
 * 16-bit stereo. A source's address links it to its voices; clearing that pointer is how a voice
 * is stopped, after which it fades out on its own. Render and Skip both move the positions and
 * then drop what has finished.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace {

/// A stopped voice dies away in 4 ms, since a sudden cut clicks.
constexpr float FadePerFrame = 1 / (0.004f * Mixer::Frequency);

// Clip frames per output frame: a 22050 Hz clip at pitch 2 gives 2 * 22050 / 44100 = 1.
double Stride(const Mixer::Voice& voice)
{
    return double(voice.controls.pitch) * voice.clip->frequency / Mixer::Frequency;
}

/// A Catmull-Rom spline through the neighbours: a straight line makes speech at 22 kHz hiss.
float Sample(const AudioClip& clip, double position, int channel)
{
    const auto frame = qsizetype(position);
    const qsizetype last = clip.FrameCount() - 1;
    const auto at = [&](int offset) -> float {
        // Neighbours beyond either end repeat the edge frame. The remainder spreads mono over both
        // sides, since 1 % 1 is channel 0.
        return clip.samples[std::clamp<qsizetype>(frame + offset, 0, last) * clip.channels + channel % clip.channels];
    };
    const float a = at(-1), b = at(0), c = at(1), d = at(2);
    const auto t = float(position - double(frame));
    // At t = 0 this gives b and at t = 1 it gives c, so neighbouring pieces meet without a step.
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

} // namespace

void Mixer::Play(Voice voice)
{
    for (Voice& playing : _voices) {
        // The old voice stays in the list to fade, but HasVoice and SetControls no longer find it.
        if (!voice.isOneShot && !playing.isOneShot && playing.source == voice.source)
            playing.source = nullptr;
    }
    if (voice.clip)
        _voices.push_back(std::move(voice));
}

void Mixer::Stop(const void* source)
{
    for (Voice& voice : _voices) {
        if (voice.source == source)
            voice.source = nullptr;
    }
}

void Mixer::SetControls(const void* source, const Controls& controls)
{
    for (Voice& voice : _voices) {
        if (voice.source == source)
            voice.controls = controls;
    }
}

bool Mixer::HasVoice(const void* source) const
{
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.source == source; });
}

void Mixer::Render(std::span<qint16> output)
{
    _sum.assign(output.size(), 0);
    for (Voice& voice : _voices) {
        if (!voice.controls.paused)
            Add(voice);
    }
    // Summed as floats and limited only here, so that loud clips together flatten at the limits
    // instead of wrapping round.
    std::ranges::transform(_sum, output.begin(), [](float sum) { return qint16(std::clamp(sum, -32768.f, 32767.f)); });
    DropFinished();
}

void Mixer::Skip(qint64 frames)
{
    for (Voice& voice : _voices) {
        // Nobody hears skipped frames, so a voice without a source needs no gradual fade.
        if (!voice.source)
            voice.fade = 0;
        else if (!voice.controls.paused)
            voice.position += Stride(voice) * double(frames);
    }
    DropFinished();
}

void Mixer::Add(Voice& voice)
{
    const float gain = _volume * voice.controls.volume * voice.volumeScale;
    const double stride = Stride(voice);
    const auto end = double(voice.clip->FrameCount());
    for (size_t i = 0; i + Channels <= _sum.size() && voice.position < end && voice.fade > 0; i += Channels) {
        for (int channel = 0; channel < Channels; ++channel)
            _sum[i + channel] += Sample(*voice.clip, voice.position, channel) * gain * voice.fade;
        voice.position += stride;
        // Falls from 1 to 0 in about 176 frames, as 0.004 * 44100 = 176.4.
        if (!voice.source)
            voice.fade -= FadePerFrame;
    }
}

void Mixer::DropFinished()
{
    // A paused voice is not rendered, so without a source it would never fade out and has to be
    // dropped here.
    std::erase_if(_voices, [](const Voice& voice) {
        return voice.position >= double(voice.clip->FrameCount()) || voice.fade <= 0 ||
               (!voice.source && voice.controls.paused);
    });
}
