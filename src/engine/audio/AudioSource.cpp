/*
 * Turns calls on a component into voices of the shared mixer, which tells sources apart by their
 * address. Volume, pitch and pause are kept here and sent as one set to all voices of the source.
 * Whether something plays is asked of the mixer each time, so a clip that has run out needs no
 * notice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::Play(AudioClipPtr clip)
{
    _clip = clip;
    // Comes before Start, which copies _paused into the new voice. One-shots held by the pause go
    // on as well.
    UnPause();
    Start(std::move(clip), 1, false);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale)
{
    Start(std::move(clip), volumeScale, true);
}

void AudioSource::Pause()
{
    // With no voice there is nothing to pause, and a later one-shot must not start out paused.
    _paused = HasVoice();
    ApplyControls();
}

void AudioSource::UnPause()
{
    _paused = false;
    ApplyControls();
}

void AudioSource::Stop()
{
    _paused = false;
    AudioOutput::Get().With([this](Mixer& mixer) { mixer.Stop(this); });
}

bool AudioSource::IsPlaying() const
{
    return !_paused && HasVoice();
}

bool AudioSource::IsPaused() const
{
    return _paused && HasVoice();
}

void AudioSource::SetVolume(float volume)
{
    _volume = qBound(0.0f, volume, 1.0f);
    ApplyControls();
}

void AudioSource::SetPitch(float pitch)
{
    _pitch = qBound(0.1f, pitch, 4.0f);
    ApplyControls();
}

void AudioSource::Start(AudioClipPtr clip, float volumeScale, bool isOneShot)
{
    if (!IsEnabled() || !Object().IsActiveInHierarchy())
        return;
    AudioOutput& output = AudioOutput::Get();
    output.With([&](Mixer& mixer) { mixer.Play({this, clip, {_volume, _pitch, _paused}, volumeScale, isOneShot}); });
    // Raised after With has released its mutex, which is not recursive: a handler that plays
    // another clip would otherwise block itself.
    if (clip)
        output.onPlay.Raise(*clip);
}

void AudioSource::ApplyControls()
{
    AudioOutput::Get().With([this](Mixer& mixer) { mixer.SetControls(this, {_volume, _pitch, _paused}); });
}

bool AudioSource::HasVoice() const
{
    return AudioOutput::Get().With([this](const Mixer& mixer) { return mixer.HasVoice(this); });
}
