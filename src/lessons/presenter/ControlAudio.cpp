/*
 * Plays the steps' clips and the presenter's phrases on one audio source, and starts a step's
 * action when its clip has ended. PlayClip() sets `_needCheck`, and OnFrame() then watches for the
 * end. A phrase is a routine that waits for its own end and passes its clip to PlayClip().
 */
#include "lessons/presenter/ControlAudio.h"

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "foundation/language/Lang.h"
#include "lessons/player/LessonsController.h"
#include "lessons/player/SchoolSceneManager.h"
#include "lessons/source/LessonCache.h"

#include <QFile>

void ControlAudio::OnCreate()
{
    _audioSource = Object().GetComponent<AudioSource>();
    LessonsController::StartedLesson.Subscribe(this,
                                               [this] { SetVoiceVolume(LessonCache::LoadAppSettings().voiceVolume); });
}

void ControlAudio::OnFrame()
{
    if (_needCheck && HasEnded()) {
        // The source stays silent in the following frames too, so without this the end would be
        // reported in each of them.
        _needCheck = false;
        LessonsController::I()->PlayState();
    }
}

bool ControlAudio::HasEnded() const
{
    // A paused voice is silent as well, so silence alone does not mean that the clip has ended.
    return !_audioSource->IsPlaying() && !_audioSource->IsPaused() && !SchoolSceneManager::isPaused;
}

void ControlAudio::PlayClip(const AudioClipPtr& clip)
{
    _phrase.Stop();
    _needCheck = clip != nullptr;
    if (clip)
        _audioSource->Play(clip);
    else
        LessonsController::I()->PlayState();
}

void ControlAudio::PlaySound(SoundType type, const AudioClipPtr& clip)
{
    if (!LessonsController::I()->inLesson)
        return;
    // This also clears `_needCheck`; otherwise the end of the phrase would be taken for the end of
    // the clip it interrupts.
    StopAudio();
    _phrase = StartRoutine(PlayingSound(type, clip));
}

Routine ControlAudio::PlayingSound(SoundType type, AudioClipPtr clip)
{
    _audioSource->Play(RandomPhrase(type));
    co_await Until([&] { return HasEnded(); });
    PlayClip(clip);
}

AudioClipPtr ControlAudio::RandomPhrase(SoundType type) const
{
    const QStringList& names = type == SoundType::Good ? goodSounds : type == SoundType::Bad ? badSounds : repitSounds;
    if (names.isEmpty())
        return nullptr;
    const QString name = names[Random::Range(0, static_cast<int>(names.size()))];
    // Where there are no lessons in the pupil's language they are in English, and so is the praise.
    const QString own = "Presenter/" + Lang::Current().Language();
    // Only the language's folder is looked for, not the single file, so that folder needs every
    // phrase listed.
    return AudioClip::Load((QFile::exists(Platform::ContentPath(own)) ? own : "Presenter/English") + '/' + name);
}

void ControlAudio::Pause()
{
    if (_audioSource->IsPlaying())
        _audioSource->Pause();
    else
        _audioSource->UnPause();
}

void ControlAudio::StopAudio()
{
    // A phrase left waiting would take the silence for its own end and start its clip.
    _phrase.Stop();
    _needCheck = false;
    _audioSource->Stop();
}
