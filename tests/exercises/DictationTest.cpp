/*
 * Tests how numbers become sound: as spoken words where the time allows, otherwise as notes. One
 * part builds clip sequences and measures the recorded clips themselves, their loudness, format
 * and length. The other drives an AudioController, whose CreateAudioArray fills sequenceAudio
 * before PlaySequenceItem can play from it, and in one test captures the output to compare it with
 * the clips. The language is shared by all tests, so the fixture sets it back to English after
 * each.
 */
#include "engine/audio/AudioOutput.h"
#include "exercises/dictation/AudioController.h"
#include "exercises/dictation/NumberSpeech.h"
#include "foundation/language/Lang.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

using namespace KelintaUtility;

namespace {

const char* const Languages[] = {"English", "Russian",  "Ukrainian", "Polish", "Romanian",
                                 "Italian", "Estonian", "German",    "Czech"};

// Switches the language and checks that it took effect. A failed ASSERT leaves only this function;
// the calling test goes on.
void Speak(const char* language)
{
    Lang::Current().SetLanguage(Lang::DefaultPath, language);
    ASSERT_EQ(Lang::Current().Language(), language);
}

// A null clip shows up as a question mark, so that a word without a recording can be seen in the
// comparison.
std::string Names(const AudioClips& clips)
{
    QStringList names;
    for (const AudioClipPtr& clip : clips)
        names << (clip ? clip->name : "?");
    return names.join(' ').toStdString();
}

/// The root mean square of a stretch, from 0 to 1.
double Loudness(const AudioClip& clip, double from, double to)
{
    // Clamps in whole frames and only then multiplies by the channels, so a stretch never begins
    // between left and right. At 22050 Hz in stereo, 0.03 s is frame 661 and sample 1322; times
    // past the end mean the end.
    const auto index = [&](double time) {
        return clip.samples.begin() +
               std::clamp<qsizetype>(time * clip.frequency, 0, clip.FrameCount()) * clip.channels;
    };
    // The 0.0 makes the sum a double; summed as int, the squares of loud samples would soon
    // overflow.
    const double energy = std::inner_product(index(from), index(to), index(from), 0.0);
    return std::sqrt(energy / double(index(to) - index(from))) / 32768;
}

// Checks one recording for its format and a level that is neither faint nor too loud.
void ExpectWellMade(const QString& path)
{
    SCOPED_TRACE(path.toStdString());
    const AudioClipPtr clip = AudioClip::Load("Audio/" + path);
    // Leaves before the null clip would be dereferenced below; the caller goes on with the next
    // path.
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_GT(clip->Length(), 0.1f);
    // Only the first second: a times table has pauses further on.
    EXPECT_THAT(Loudness(*clip, 0, 1), testing::AllOf(testing::Gt(0.06), testing::Lt(0.4)));
    EXPECT_GT(Loudness(*clip, 0, 0.03), 0.001) << "starts late";
    EXPECT_LT(std::ranges::max(clip->samples), 32000) << "is clipped";
}

class Dictation : public testing::Test
{
protected:
    // The member initializer has already made the controller; this gives it its first frame.
    Dictation() { Frames::Step(); }
    // The controller must go before the next test makes its own, since a second one gives way to a
    // living first.
    ~Dictation() override
    {
        Lifecycle::DestroyNow(audio->Object().Get());
        Speak("English");
    }

    static AudioController* Make() { return SceneObject::Create("Audio").AddComponent<AudioController>(); }

    /// A letter for each prepared clip: S where the number is spoken, N where it is notes.
    std::string Kinds(const std::vector<int>& numbers) const
    {
        // Builds both versions of each number anew and compares samples, so the language must
        // still be the one in which the sequence was prepared.
        std::string kinds;
        for (size_t i = 0; i < numbers.size(); ++i) {
            const auto is = [&](const AudioClips& clips) {
                return audio->sequenceAudio.at(i)->samples == Combine(clips)->samples;
            };
            kinds += is(AudioSequence(numbers[i])) ? 'S' : is(NoteSequence(numbers[i])) ? 'N' : '?';
        }
        return kinds;
    }

    AudioController* audio = Make();
};

TEST_F(Dictation, NumbersAreBuiltFromWordsAndNotes)
{
    // Up to 9000 a thousand is a word of its own, so 2010 is 2000 and 10. From 10000 on the count
    // is spoken first and chooses the form after it: 21 takes thousand1, 23 thousand2, while 10,
    // 12 and 25 take the plain one.
    const std::pair<int, const char*> cases[] = {
        {0, "PLUS 0"},
        {-47, "MINUS 47"},
        {305, "PLUS 300 5"},
        {2010, "PLUS 2000 10"},
        {-9000, "MINUS 9000"},
        {10000, "PLUS 10 thousand"},
        {12001, "PLUS 12 thousand 1"},
        {-21000, "MINUS 21 thousand1"},
        {23000, "PLUS 23 thousand2"},
        {25300, "PLUS 25 thousand 300"},
    };
    for (const auto& [number, words] : cases)
        EXPECT_EQ(Names(AudioSequence(number)), words);
    // Notes go digit by digit and each carries the sign, so clips from -9 to 9 are enough for any
    // number.
    EXPECT_EQ(Names(NoteSequence(-105)), "-1 0 -5");
    EXPECT_FALSE(Combine({nullptr, nullptr}));
}

TEST_F(Dictation, EveryClipExistsAndIsAudible)
{
    for (const char* name : {"pik", "beep", "beep_2", "right", "wrong", "KelintaDance"})
        ExpectWellMade(name);
    for (int digit = -9; digit <= 9; ++digit)
        ExpectWellMade(QString("Notes/%1").arg(digit));

    QStringList words{"PLUS", "MINUS", "thousand", "thousand1", "thousand2"};
    // Counts 0 to 100 singly, then by hundreds to 1000 and by thousands to 9000, which are the
    // number words that the sequences are built from.
    for (int number = 0; number <= 9000; number += number < 100 ? 1 : number < 1000 ? 100 : 1000)
        words << QString::number(number);
    for (const QString language : Languages) {
        for (const QString& word : words)
            ExpectWellMade(language + "/Numbers/" + word);
        for (int factor = 1; factor <= 9; ++factor)
            ExpectWellMade(language + QString("/Multiply/x%1").arg(factor));
    }
}

TEST_F(Dictation, EveryNumberFitsItsTimeWithAFrameToSpare)
{
    for (const char* language : Languages) {
        Speak(language);
        // Steps of 37 still meet every word in every place.
        for (int number = 0; number <= 99999; number += number < 1000 ? 1 : 37) {
            float allowed = 0;
            // False means that the number is not spoken as a first number, so it has no time to
            // keep.
            if (!AudioController::GetTimeForFirstNumber(number, allowed, 0))
                continue;
            // PLUS and MINUS are different recordings and may differ in length.
            for (const int sign : {1, -1}) {
                float length = 0;
                for (const AudioClipPtr& clip : AudioSequence(sign * number))
                    length += clip->Length();
                // Without the spare frame, a word could still sound when the next number begins.
                ASSERT_LE(length, allowed - Frames::Length) << language << ' ' << sign * number;
            }
        }
    }
}

TEST_F(Dictation, AFlashSequenceIsSpokenOrPlayedAsNotes)
{
    // The first number is judged by itself and the rest together. In 5, 12, 7 at 1.0 s the 12 does
    // not fit and takes the 7 with it, though single digits are spoken even at 0.7 s. The language
    // counts too: at 3.5 s 12345 is spoken in Russian but becomes notes in Czech. A number of six
    // digits stays notes even at 9 s.
    const struct
    {
        const char* language;
        std::vector<int> numbers;
        float delay;
        const char* option;
        const char* kinds;
    } cases[] = {
        {"English", {5, -3, 7}, 0.7f, "", "SSS"},
        {"English", {5, -3, 7}, 0.6f, "", "NNN"},
        {"English", {5, -3, 7}, 0.6f, "fifty", "SNN"},
        {"English", {5, 12, 7}, 1.0f, "", "SNN"},
        {"English", {50, 2, 7}, 1.0f, "", "SSS"},
        {"English", {123}, 0.3f, "", "S"},
        {"English", {123456, 1}, 9.0f, "", "NN"},
        {"Russian", {12345}, 3.5f, "", "S"},
        {"Czech", {12345}, 3.5f, "", "N"},
        {"Czech", {1234}, 3.0f, "", "S"},
        {"Polish", {1234}, 3.0f, "", "N"},
        {"English", {}, 1.0f, "fifty", ""},
    };
    for (const auto& row : cases) {
        Speak(row.language);
        audio->CreateAudioArray(row.numbers, row.delay, row.option);
        EXPECT_EQ(Kinds(row.numbers), row.kinds) << row.language << testing::PrintToString(row.numbers) << row.delay;
    }

    // AType forces notes, even with 2 s for a single digit.
    audio->AType = true;
    audio->CreateAudioArray({5, 3}, 2.0f, "");
    EXPECT_EQ(Kinds({5, 3}), "NN");
}

TEST_F(Dictation, OnlyTheFixGivesTheFirstOperationTimeToBeSpoken)
{
    for (const auto& [number, spokenTime] : {std::pair(7, 700), {-47, 1200}, {100, 1600}, {10000, 3200}}) {
        std::vector<Operation> operations{{number, 500}, {3, 500}, {4, 2000}};
        // This call has to come first, because the one with true changes the time inside the
        // operations it is given.
        audio->CreateAudioArray(operations, false);
        EXPECT_EQ(Kinds({number, 3, 4}), "NNN");
        audio->CreateAudioArray(operations, true);
        EXPECT_EQ(Kinds({number, 3, 4}), "SNN");
        // The 500 ms of the first operation grew to what its words need, for example 1200 for -47;
        // callers must read the time after the call.
        EXPECT_EQ(operations[0].time, spokenTime);
    }
}

TEST_F(Dictation, EachNumberIsHeardFromItsFrameAndEndsBeforeTheNext)
{
    constexpr double Delay = 1.2;
    // Nothing is prepared yet, so nothing plays and the length is 0.
    EXPECT_EQ(audio->PlaySequenceItem(0), 0);
    audio->CreateAudioArray({77, -47, 99}, float(Delay), "");

    // Capturing starts before the first number, so number i begins at i * 1.2 s in the recording.
    AudioOutput::Get().StartCapture();
    for (int i = 0; i < 3; ++i) {
        // The number before must have ended within its own delay.
        EXPECT_FALSE(audio->ASource->IsPlaying());
        audio->PlaySequenceItem(i);
        Frames::Run(Delay);
    }
    const AudioClip heard = AudioOutput::Get().FinishCapture();
    for (int i = 0; i < 3; ++i) {
        const AudioClip& clip = *audio->sequenceAudio[i];
        const double start = i * Delay;
        const double whole = Loudness(clip, 0, clip.Length());
        EXPECT_GT(Loudness(heard, start, start + 0.03), 0);
        // Nearly the same loudness as the clip shows that it was heard whole and unmixed.
        EXPECT_NEAR(Loudness(heard, start, start + clip.Length()), whole, whole * 0.02);
        // The gap has to be exactly silent; a millisecond at both edges leaves room for rounding.
        EXPECT_EQ(Loudness(heard, start + clip.Length() + 0.001, start + Delay - 0.001), 0);
    }
}

TEST_F(Dictation, GermanGetsTheEnglishHelpAndAMissingOneIsSilent)
{
    Speak("German");
    // There is no help for a factor of 77: the length is 0 and the source stays quiet.
    EXPECT_EQ(audio->PlayMultiplyHelp(77), 0);
    EXPECT_FALSE(audio->ASource->IsPlaying());
    EXPECT_EQ(audio->PlayMultiplyHelp(7), AudioClip::Load("Audio/English/Multiply/x7")->Length());
    EXPECT_TRUE(audio->ASource->IsPlaying());
}

TEST_F(Dictation, ASecondControllerGivesWayAndALaterOneFindsTheSettings)
{
    // The QPointer turns null once its object is deleted, which shows that the second controller
    // has gone.
    const QPointer<AudioController> second = Make();
    Frames::Step(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioController::I(), audio);

    audio->ASource->SetVolume(0.25f);
    audio->AType = true;
    // Quit comes before the first controller is destroyed; the one made afterwards must find its
    // volume and AType.
    Lifecycle::Quit();
    Lifecycle::DestroyNow(audio->Object().Get());
    // Stored in the fixture's member, because the destructor would otherwise use the pointer to
    // the destroyed controller.
    audio = Make();
    Frames::Step();
    EXPECT_EQ(audio->ASource->Volume(), 0.25f);
    EXPECT_TRUE(audio->AType);
}

} // namespace
