#pragma once

#include "engine/audio/AudioClip.h"

/// Spoken numbers in the current language, and note melodies, put together from short clips.
/// A clip that is missing leaves a null entry.
namespace KelintaUtility {

using AudioClips = std::vector<AudioClipPtr>;

/// The number with its sign: 25300 is "PLUS", "25", "thousand", "300".
AudioClips AudioSequence(int number);
/// For a number below 10000. `isFirst` adds the sign, and lets a zero be spoken.
AudioClips CreateAudio(int number, bool isFirst);
/// The form of the word "thousand" that goes with the number.
AudioClipPtr GetThousand(int number);
/// One note for each digit; a negative number has notes of its own.
AudioClips NoteSequence(int number);

/// The clips one after another, or null when that comes to nothing. They are taken for stereo at 22050 Hz.
AudioClipPtr Combine(const AudioClips& clips);

/// The decimal digits, without the sign.
QString DigitsOf(int number);

} // namespace KelintaUtility
