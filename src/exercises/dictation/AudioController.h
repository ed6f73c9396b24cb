#pragma once

#include "app/roles/GameRoles.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Singleton.h"
#include "net/exercise/Operation.h"

class AudioListener;

/// Plays every sound of the exercises, and keeps the volume and the choice between speech and tones.
/// It adds its own source and listener, and outlives scene loads. The players return their clip's length in seconds,
/// 0 when the clip is missing.
class AudioController : public Component, public Singleton<AudioController>, public IDictation
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float BeepVolume = 0.5f;

    using Component::Component;

    QPointer<AudioSource> ASource;
    /// Tone mode: every number is played as notes.
    bool AType = false;
    std::vector<AudioClipPtr> sequenceAudio;

    void LoadAudioSettings();
    void SaveAudioSettings();
    void Stop();
    void StopDictation() override { Stop(); }
    void SetListener(bool isEnabled) override;

    /// Prepares a flash sequence. `opnumStr` is the game settings' number option: "fifty", "hundred" or empty.
    void CreateAudioArray(const std::vector<int>& sequence, float delay, const QString& opnumStr);
    /// Prepares operations that carry their own times. With `needFix`, `FixFirstNumber` comes first.
    void CreateAudioArray(std::vector<Operation>& operations, bool needFix, int baseNumber = 0,
                          std::optional<int> startNumber = {});

    /// Whether the first number must be given its full spoken time. Without `delays`, each number has `delay`.
    bool CheckNeedSound(const std::vector<int>& numbers, int baseNumber, int startNumber,
                        const std::vector<float>& delays, float delay) const;
    bool CheckNeedSound(const std::vector<Operation>& operations, int baseNumber, int startNumber) const;
    /// The base number that a game's number option stands for in `CheckNeedSound`.
    static int BaseNumberOf(const QString& opnumStr) { return int(opnumStr.size()) - 2; }

    /// Gives the time needed to speak the number, 0 when it cannot be spoken, and whether that is at least `delay`.
    static bool GetTimeForFirstNumber(int number, float& time, float delay);
    /// Whether the number must be played as notes, as it cannot be spoken within `delay`.
    bool IsNote(int number, float delay) const;
    /// Extends the first operation's time to its spoken time.
    static void FixFirstNumber(std::vector<Operation>& operations);

    float PlaySequenceItem(int id);
    float PlayShortBeep();
    float PlayLongBeep();
    /// The long beep before an exercise on the electronic abacus.
    float PlayLongBeepES();
    float PlayCorrectAnswer();
    float PlayWrongAnswer();
    float PlayDance(int id = 0);
    float PlayMultiplyHelp(int factor);
    void PlayNumber(int number);

protected:
    void OnCreate() override;
    void OnStart() override { LoadAudioSettings(); }
    void OnQuit() override { SaveAudioSettings(); }

private:
    void Prepare(const std::vector<int>& numbers, const std::vector<float>& times, bool firstStandsAlone);
    float Play(const AudioClipPtr& clip);
    float PlayOver(const AudioClipPtr& clip, float volume);

    QPointer<AudioListener> _listener;
};
