/*
 * Turns numbers into clips, spoken or as notes, and plays them and the other sounds through one
 * audio source. A CreateAudioArray call settles the time of each number and fills sequenceAudio
 * through Prepare; only then does PlaySequenceItem have something to play. IsNote makes the choice
 * between speech and notes from the digits, the language, the time available and the user's
 * setting. The playing methods that return a number give the clip's length, or 0 without a clip,
 * so that a caller can wait for it.
 */
#include "exercises/dictation/AudioController.h"

#include "engine/audio/AudioListener.h"
#include "engine/helpers/ComponentEx.h"
#include "exercises/dictation/NumberSpeech.h"
#include "foundation/language/Lang.h"
#include "foundation/prefs/SecurePlayerPrefs.h"

using namespace KelintaUtility;

namespace {

constexpr const char* VolumeKey = "SoundVolume";
constexpr const char* ToneModeKey = "AudioType";

/// Seconds, by the count of digits from one up.
constexpr std::array SpokenTimes{0.7f, 1.2f, 1.6f, 2.5f, 3.2f};

bool LanguageIs(const char* name)
{
    return Lang::Current().Language() == name;
}

// Empty when the number cannot be spoken: above five digits, or from four digits on in Polish.
// Otherwise two digits, for example, give 1.2 seconds.
std::optional<float> SpokenTime(qsizetype digits)
{
    if (digits > std::ssize(SpokenTimes) || (digits >= 4 && LanguageIs("Polish")))
        return std::nullopt;
    return SpokenTimes[digits - 1];
}

AudioClipPtr Sound(const QString& name)
{
    return AudioClip::Load("Audio/" + name);
}

AudioClipPtr Dictate(int number, bool asNotes)
{
    if (asNotes)
        return Combine(NoteSequence(number));
    const AudioClipPtr spoken = Combine(AudioSequence(number));
    // A number without a spoken clip still makes a sound, so its turn does not pass in silence.
    return spoken ? spoken : Sound("pik");
}

std::pair<std::vector<int>, std::vector<float>> NumbersAndTimes(const std::vector<Operation>& operations)
{
    std::vector<int> numbers;
    std::vector<float> times;
    for (const Operation& operation : operations) {
        numbers.push_back(operation.GetNumber());
        times.push_back(operation.GetSeconds());
    }
    return {numbers, times};
}

} // namespace

void AudioController::OnCreate()
{
    // Only the first instance survives. It outlives scene changes, so a later scene's own copy has
    // to remove itself.
    if (I() != this)
        return Object().Destroy();
    Object().MakePersistent();
    ASource = ComponentEx::GetOrAddComponent<AudioSource>(Object());
    _listener = ComponentEx::GetOrAddComponent<AudioListener>(Object());
    // Already now, for a settings panel that starts before this component does.
    LoadAudioSettings();
}

void AudioController::LoadAudioSettings()
{
    // Without stored settings the volume is full and numbers are spoken.
    if (ASource)
        ASource->SetVolume(SecurePlayerPrefs::GetFloat(VolumeKey, 1));
    AType = SecurePlayerPrefs::GetBool(ToneModeKey, false);
}

void AudioController::SaveAudioSettings()
{
    // The volume lives in the source, so without one there is nothing to save.
    if (!ASource)
        return;
    SecurePlayerPrefs::SetFloat(VolumeKey, ASource->Volume());
    SecurePlayerPrefs::SetBool(ToneModeKey, AType);
}

void AudioController::Stop()
{
    if (ASource)
        ASource->Stop();
}

void AudioController::SetListener(bool isEnabled)
{
    if (_listener)
        _listener->SetEnabled(isEnabled);
}

// The first number may get more time than the rest. With no base number, a delay of 0.5 and the
// numbers 12 and 3, the lengths differ, so 12 gets 1.2 seconds and is spoken, while 3 would need
// 0.7 and is played as notes.
void AudioController::CreateAudioArray(const std::vector<int>& sequence, float delay, const QString& opnumStr)
{
    std::vector<float> times(sequence.size(), delay);
    float spokenTime = 0;
    // CheckNeedSound is false for an empty sequence and has to come first, as front() needs an
    // element.
    if (CheckNeedSound(sequence, BaseNumberOf(opnumStr), 0, {}, delay) &&
        GetTimeForFirstNumber(sequence.front(), spokenTime, delay))
        times.front() = spokenTime;
    Prepare(sequence, times, true);
}

void AudioController::CreateAudioArray(std::vector<Operation>& operations, bool needFix, int, std::optional<int>)
{
    // Changes the caller's own operations, so the longer first time also holds for whoever shows
    // the numbers. It has to happen before the times are copied out.
    if (needFix)
        FixFirstNumber(operations);
    const auto [numbers, times] = NumbersAndTimes(operations);
    Prepare(numbers, times, needFix);
}

void AudioController::Prepare(const std::vector<int>& numbers, const std::vector<float>& times, bool firstStandsAlone)
{
    // Speech and notes do not mix: one number that is too quick to say turns them all into notes.
    bool anyNote = false;
    for (size_t i = 0; i < numbers.size() && !anyNote; ++i)
        anyNote = IsNote(numbers[i], times[i]);

    sequenceAudio.clear();
    // A first number that stands alone is judged by its own time and may be spoken before a row of
    // notes. The reverse cannot happen: if the first is a note, anyNote is true for the rest.
    for (size_t i = 0; i < numbers.size(); ++i)
        sequenceAudio.push_back(
            Dictate(numbers[i], i == 0 && firstStandsAlone ? IsNote(numbers[0], times[0]) : anyNote));
}

// Tells whether the first number is worth speaking. A base number, a start number or differing
// lengths settle it at once; otherwise each later number has to be speakable in its own time.
bool AudioController::CheckNeedSound(const std::vector<int>& numbers, int baseNumber, int startNumber,
                                     const std::vector<float>& delays, float delay) const
{
    if (numbers.empty())
        return false;
    const auto differsInLength = [&](int number) { return DigitsOf(number).size() != DigitsOf(numbers[0]).size(); };
    if (baseNumber > 0 || startNumber > 0 || std::ranges::any_of(numbers, differsInLength))
        return true;

    for (size_t i = 1; i < numbers.size(); ++i) {
        // Numbers beyond the end of the list of delays take the common one.
        if (IsNote(numbers[i], i < delays.size() ? delays[i] : delay))
            return false;
    }
    return true;
}

bool AudioController::CheckNeedSound(const std::vector<Operation>& operations, int baseNumber, int startNumber) const
{
    const auto [numbers, times] = NumbersAndTimes(operations);
    // The times match the numbers one to one, so the 0 is not used.
    return CheckNeedSound(numbers, baseNumber, startNumber, times, 0);
}

bool AudioController::GetTimeForFirstNumber(int number, float& time, float delay)
{
    // A negative number is measured as 0. The time is written even when the answer is false, as 0
    // if the number cannot be spoken.
    const auto spokenTime = SpokenTime(DigitsOf(std::max(number, 0)).size());
    time = spokenTime.value_or(0);
    return spokenTime && time >= delay;
}

bool AudioController::IsNote(int number, float delay) const
{
    const qsizetype digits = DigitsOf(number).size();
    const bool saysTensOfThousands = LanguageIs("English") || LanguageIs("Russian") || LanguageIs("Ukrainian");
    const auto spokenTime = SpokenTime(digits);
    // A delay equal to the spoken time is enough. Five digits are spoken only in the three
    // languages above, and the user's setting for notes overrides everything.
    return AType || !spokenTime || delay < *spokenTime || (digits == 5 && !saysTensOfThousands);
}

void AudioController::FixFirstNumber(std::vector<Operation>& operations)
{
    if (operations.empty())
        return;
    Operation& first = operations.front();
    const auto spokenTime = SpokenTime(DigitsOf(first.GetNumber()).size());
    // Only lengthens: a two-digit number shown for 0.5 seconds gets 1200 milliseconds, while one
    // shown for 2 seconds keeps its time.
    if (spokenTime && *spokenTime >= first.GetSeconds())
        first.time = int(*spokenTime * 1000);
}

float AudioController::PlaySequenceItem(int id)
{
    // An index outside the prepared clips plays nothing and returns 0.
    return id >= 0 && id < std::ssize(sequenceAudio) ? Play(sequenceAudio[id]) : 0;
}

float AudioController::PlayShortBeep()
{
    return PlayOver(Sound("pik"), BeepVolume);
}

float AudioController::PlayLongBeep()
{
    return PlayOver(Sound("beep"), BeepVolume);
}

float AudioController::PlayLongBeepES()
{
    return Play(Sound("beep_2"));
}

float AudioController::PlayCorrectAnswer()
{
    return Play(Sound("right"));
}

float AudioController::PlayWrongAnswer()
{
    return Play(Sound("wrong"));
}

float AudioController::PlayDance(int)
{
    return Play(Sound("KelintaDance"));
}

float AudioController::PlayMultiplyHelp(int factor)
{
    // German takes the English recordings, so a factor of 3 loads "English/Multiply/x3".
    const QString language = LanguageIs("German") ? "English" : Lang::Current().Language();
    return PlayOver(Sound(QString("%1/Multiply/x%2").arg(language).arg(factor)), 1);
}

void AudioController::PlayNumber(int number)
{
    Play(Combine(AudioSequence(number)));
}

float AudioController::Play(const AudioClipPtr& clip)
{
    if (ASource)
        ASource->Play(clip);
    return clip ? clip->Length() : 0;
}

// Takes a volume for this one sound, where Play uses the source as it is set.
float AudioController::PlayOver(const AudioClipPtr& clip, float volume)
{
    if (ASource)
        ASource->PlayOneShot(clip, volume);
    return clip ? clip->Length() : 0;
}
