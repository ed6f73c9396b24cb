/*
 * Turns integers into lists of short clips, as words of the current language or as one note per
 * digit, and joins such lists into one clip. AudioSequence splits a large number into thousands
 * and the rest, and has CreateAudio speak both parts around the word from GetThousand.
 */
#include "exercises/dictation/NumberSpeech.h"

#include "foundation/language/Lang.h"

namespace KelintaUtility {

namespace {

AudioClipPtr Word(const QString& name)
{
    return AudioClip::Load("Audio/" + Lang::Current().Language() + "/Numbers/" + name);
}

} // namespace

QString DigitsOf(int number)
{
    // Widened first, because the absolute value of the lowest int does not fit in an int.
    return QString::number(std::abs(qint64(number)));
}

AudioClips AudioSequence(int number)
{
    if (number > -10000 && number < 10000)
        return CreateAudio(number, true);

    // Quotient and remainder both keep the sign, but only the first part speaks it: -25300 gives
    // MINUS, 25, thousand, 300.
    AudioClips clips = CreateAudio(number / 1000, true);
    clips.push_back(GetThousand(number));
    std::ranges::copy(CreateAudio(number % 1000, false), std::back_inserter(clips));
    return clips;
}

AudioClips CreateAudio(int number, bool isFirst)
{
    AudioClips clips;
    if (isFirst)
        clips.push_back(Word(number < 0 ? "MINUS" : "PLUS"));

    const QString digits = DigitsOf(number);
    // Digits above the tens are padded to round numbers: 4325 asks for 4000 and 300, and leaves 25
    // for a single clip.
    for (qsizetype i = 0; i < digits.size() - 2; ++i) {
        if (digits[i] != '0')
            clips.push_back(Word(QString(digits[i]).leftJustified(digits.size() - i, '0')));
    }
    if (const int belowHundred = std::abs(number % 100); belowHundred != 0 || (number == 0 && isFirst))
        clips.push_back(Word(QString::number(belowHundred)));
    return clips;
}

AudioClipPtr GetThousand(int number)
{
    // Numbers within 20000 of zero skip the digit test, or 12000 would take the form meant for
    // 22000.
    const int secondDigit = number > -20000 && number < 20000 ? 0 : DigitsOf(number).at(1).digitValue();
    if (secondDigit == 1)
        return Word("thousand1");
    return Word(secondDigit >= 2 && secondDigit <= 4 ? "thousand2" : "thousand");
}

AudioClips NoteSequence(int number)
{
    AudioClips clips;
    for (const QChar digit : DigitsOf(number))
        clips.push_back(
            AudioClip::Load(QString(number < 0 && digit != '0' ? "Audio/Notes/-" : "Audio/Notes/") + digit));
    return clips;
}

AudioClipPtr Combine(const AudioClips& clips)
{
    AudioClip whole{.name = "Combine", .channels = 2, .frequency = 22050};
    for (const AudioClipPtr& clip : clips) {
        if (clip)
            whole.samples.insert(whole.samples.end(), clip->samples.begin(), clip->samples.end());
    }
    whole.samples.shrink_to_fit();
    return whole.samples.empty() ? nullptr : std::make_shared<AudioClip>(std::move(whole));
}

} // namespace KelintaUtility
