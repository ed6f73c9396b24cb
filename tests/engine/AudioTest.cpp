/*
 * Checks the mixing and timing of sounds by capturing the samples that the engine puts out, and
 * the saving and loading of clips. Clips of one constant level make a mix plain arithmetic, so a
 * single sample is enough to judge it. Volumes and the time scale are partly global, so tests that
 * change them set them back.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "tests/support/Frames.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

// One channel at 8000 samples per second, so the length in samples is 8000 times `seconds`.
AudioClipPtr Steady(qint16 level, double seconds)
{
    return std::make_shared<AudioClip>(AudioClip{"steady", 1, 8000, std::vector(size_t(seconds * 8000), level)});
}

class Audio : public testing::Test
{
protected:
    ~Audio() override { Lifecycle::DestroyNow(object.Get()); }

    /// What is heard at the end of the next frame.
    static int Heard()
    {
        // The capture has to be open before the frame runs, or that frame's samples would be
        // missed.
        AudioOutput::Get().StartCapture();
        Frames::Step();
        return AudioOutput::Get().FinishCapture().samples.back();
    }

    SceneObject object = SceneObject::Create("Sound");
    AudioSource* source = object.AddComponent<AudioSource>();
    AudioListener* listener = object.AddComponent<AudioListener>();
};

TEST_F(Audio, MixesOneShotsOverTheClipAndScalesThem)
{
    source->Play(Steady(1000, 1));
    source->PlayOneShot(Steady(400, 1), 0.5f);
    // 1000 + 400 * 0.5 = 1200.
    EXPECT_EQ(Heard(), 1200);
    source->Play(Steady(2000, 1));
    // Play replaces the clip but leaves the one-shot running: 2000 + 200.
    EXPECT_EQ(Heard(), 2200);
    source->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    // The source and listener volumes multiply, and apply to one-shots as well: 2200 * 0.5 * 0.5 =
    // 550.
    EXPECT_EQ(Heard(), 550);
    AudioListener::SetVolume(1);

    listener->SetEnabled(false);
    EXPECT_EQ(Heard(), 0);
    listener->SetEnabled(true);

    source->SetVolume(1);
    source->PlayOneShot(Steady(32000, 1));
    // 2000 + 200 + 32000 = 34200 is held at the 16-bit maximum instead of wrapping to a negative
    // value.
    EXPECT_EQ(Heard(), 32767);
    // Switching the object off ends its sounds, and switching it on again does not resume them.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(Heard(), 0);
}

TEST_F(Audio, ClipsEndByTheRealClockWithoutADevice)
{
    Time::SetScale(0);
    source->Play(Steady(1000, 1));
    Frames::Run(0.5);
    source->Pause();
    Frames::Run(5);
    EXPECT_TRUE(source->IsPaused());
    EXPECT_FALSE(source->IsPlaying());

    source->UnPause();
    // Half a second of the clip is left, as the pause used up none of it. At double pitch it takes
    // 0.25 s: still playing after 0.2 s, over after 0.3 s.
    source->SetPitch(2);
    Frames::Run(0.2);
    EXPECT_TRUE(source->IsPlaying());
    Frames::Run(0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
    Time::SetScale(1);
}

TEST(AudioClips, DecodeWhatWasSavedAndRefuseTheRest)
{
    const QTemporaryDir folder;
    const AudioClip saved{"saved", 2, 22050, {0, 1, -32768, 32767, 1234, -5}};
    ASSERT_TRUE(saved.Save(folder.filePath("a.wav")));
    QFile file(folder.filePath("a.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    const AudioClipPtr loaded = AudioClip::FromData(bytes, "a");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->samples, saved.samples);
    // Six samples in two channels make three frames.
    EXPECT_EQ(loaded->FrameCount(), 3);

    for (const QByteArray& bad : {QByteArray(), QByteArray("<html>Not found</html>"), bytes.left(30)})
        EXPECT_FALSE(AudioClip::FromData(bad, "bad"));
    EXPECT_FALSE(AudioClip::Load("Audio/none"));
}

} // namespace
