#pragma once

#include "engine/audio/AudioSource.h"
#include "exercises/lessonroom/IRoomLesson.h"

/// The presenter's voice. It tells the player when a step's clip has ended, which starts the step's action.
/// Its object also carries an `AudioSource`.
class ControlAudio : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Names of clips in the content's folder "Presenter/<language>".
    SCENE_VALUE(QStringList, goodSounds, {})
    SCENE_VALUE(QStringList, badSounds, {})
    SCENE_VALUE(QStringList, repitSounds, {})

public:
    /// Without a clip the end is reported at once.
    void PlayClip(const AudioClipPtr& clip);
    /// A random phrase of that kind, and then the clip.
    void PlaySound(SoundType type, const AudioClipPtr& clip);
    /// Pauses the voice when it speaks, and resumes it otherwise.
    void Pause();
    /// No end is reported, and no clip follows a phrase.
    void StopAudio();
    /// As if the clip had ended.
    void SkipAudio() { _audioSource->Stop(); }

    void SetAudioSettings(float /*soundVolume*/, float voiceVolume) { SetVoiceVolume(voiceVolume); }
    void SetVoiceVolume(float volume) { _audioSource->SetVolume(volume); }
    /// The presenter makes no sound but his voice.
    void SetSoundVolume(float /*volume*/) {}

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool HasEnded() const;
    AudioClipPtr RandomPhrase(SoundType type) const;
    Routine PlayingSound(SoundType type, AudioClipPtr clip);

    QPointer<AudioSource> _audioSource;
    /// A clip was started, and its end is still to be reported.
    bool _needCheck = false;
    RoutineHandle _phrase;
};
