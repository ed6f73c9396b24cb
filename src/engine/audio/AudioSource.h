#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

/// Plays one clip at a time, and any number of one-shots over it. Sound runs on the real clock, whatever the time
/// scale, and stops when the component is disabled. A missing clip plays nothing.
class AudioSource : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float volume READ Volume WRITE SetVolume)
    Q_PROPERTY(float pitch READ Pitch WRITE SetPitch)

public:
    using Component::Component;
    ~AudioSource() override;

    /// Starts the clip in place of the one that plays, and ends a pause.
    void Play(AudioClipPtr clip);
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    void Pause();
    void UnPause();
    /// Also stops the one-shots.
    void Stop();

    /// A one-shot counts too; a paused clip does not.
    bool IsPlaying() const;
    /// Paused in the middle of something.
    bool IsPaused() const;
    /// The clip last given to `Play`.
    const AudioClipPtr& Clip() const { return _clip; }

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// 2 is twice as fast and an octave higher.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

protected:
    void OnDisable() override { Stop(); }

private:
    void Start(AudioClipPtr clip, float volumeScale, bool isOneShot);
    void ApplyControls();
    bool HasVoice() const;

    AudioClipPtr _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _paused = false;
};
