/*
 * Plays the rounds in which numbers flash up one after another and their total is typed in, from a
 * guest's first launch to games drawn on the map. Most tests hand a sequence to Play, wait for the
 * Numpad and answer, with AwaitMenu closing the round before the next starts. What was shown and
 * what was played are kept with their times in numbers and sounds, so the pace can be checked to
 * within a frame. Speech is checked in the mixer's own output.
 */
#include "abacus/character/KelintaAnimator.h"
#include "app/session/Session.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "exercises/dictation/AudioController.h"
#include "exercises/dictation/NumberSpeech.h"
#include "tests/journeys/play/FlashPlay.h"

using testing::ElementsAre;

namespace {

TEST_F(FlashPlay, AGuestPlaysFromLaunchToARightAnswer)
{
    OpenAsGuest();
    EXPECT_FALSE(IsShown("KelintaPanel/Homework") || IsShown("KelintaPanel/Achievements"));
    EXPECT_FALSE(IsShown("HomeworkControls"));
    Screenshot("guest-setup");
    Play({357, 5, -2}, 16);
    ASSERT_TRUE(WaitFor("Numpad"));
    Step();

    ASSERT_THAT(Names(numbers), ElementsAre("+357", "+5", "-2", "="));
    // Three sounds count in and three speak the numbers; "=" is shown without one.
    ASSERT_EQ(sounds.size(), 6u);
    EXPECT_THAT(Names(sounds).first(3), ElementsAre("pik", "pik", "beep"));
    EXPECT_NEAR(sounds[1].time - sounds[0].time, 1, Frame);
    EXPECT_NEAR(sounds[2].time - sounds[1].time, 1, Frame);
    EXPECT_NEAR(numbers[0].time - sounds[2].time, 0.5, Frame);
    // The first number is given the time to be spoken.
    EXPECT_NEAR(numbers[1].time - numbers[0].time, 1.7, Frame);
    // Two numbers fill this second, half a second each, after the longer time for the first.
    EXPECT_NEAR(numbers[3].time - numbers[1].time, 1, Frame);

    // The leading 0 is dropped and the 7 taken back, which leaves 3. Answer then types 60 behind
    // it, and 360 is 357 + 5 - 2.
    for (const char* key : {"Key0", "Key3", "Key7", "Backspace"})
        Click(QString("Numpad/") + key);
    EXPECT_EQ(TextOf("AnswerBoard/Answer"), "3");
    Answer(60);
    EXPECT_EQ(Board(), "360");
    EXPECT_EQ(BoardColor(), Theme::Leaf());
    EXPECT_EQ(sounds.back().what, "right");
    EXPECT_TRUE(KelintaAnimator::I()->PlayingQueue());

    Click("KelintaGamePanel/Close");
    EXPECT_TRUE(IsShown("KelintaGamePanel")) << "an answer is being recorded";
    AwaitMenu();
    EXPECT_FALSE(Session::I()->IsBusyPlaying);
}

TEST_F(FlashPlay, AWrongAnswerComesAgainOnlyWithRepeatOn)
{
    OpenAsGuest();
    Play({2, 1});
    Answer(4);
    EXPECT_EQ(Board(), "4");
    EXPECT_EQ(BoardColor(), Theme::Berry());
    EXPECT_EQ(sounds.back().what, "wrong");
    Run(0.8);
    Screenshot("wrong");
    // Skip cuts the reaction short. The same numbers come again without a second request, since
    // the count of getDedSeq stays at 1.
    Click("Skip");

    ASSERT_TRUE(WaitFor("Numpad"));
    EXPECT_EQ(School().Requests("getDedSeq").size(), 1u);
    Key(Qt::Key_9);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_3);
    Key(Qt::Key_Return);
    EXPECT_EQ(BoardColor(), Theme::Leaf());
    AwaitMenu();
    // The record also holds the typed answers, so the wrong 4 stands between the two runs of the
    // same sequence.
    EXPECT_THAT(Names(numbers), ElementsAre("+2", "+1", "=", "4", "+2", "+1", "=", "3"));

    // Repeat is on from the start, so this click turns it off and the wrong answer below leads to
    // the menu.
    Click("Repeat");
    Play({2, 1});
    ASSERT_TRUE(WaitFor("Numpad"));
    // Entering nothing counts as a wrong answer: the board shows 3, but in the colour of a
    // mistake.
    Key(Qt::Key_Enter);
    EXPECT_EQ(Board(), "3") << "the right answer is given away";
    EXPECT_EQ(BoardColor(), Theme::Berry());
    AwaitMenu();
}

TEST_F(FlashPlay, EachAnswerOfAPupilReachesTheServerAsPlayed)
{
    EnterAs(Demo::Advanced);
    OpenGame(GameType::Plus);
    OpenTopics();
    Click("TopicChooser/Topic2");
    Click("Mode");
    Click("Confirm");
    Click("AllTopics");
    Screenshot("added-topics");
    Click("Confirm");
    AwaitMenu();
    // The topic picked by hand stays first, and the ones added by AllTopics follow.
    EXPECT_THAT(Chosen().ThemeIds, ElementsAre(2, 0, 1));
    Click("Digits/More");
    Click("Actions/More");
    Click("Speed/More");

    StartFlashGame();
    ASSERT_EQ(Sequence().size(), 3u);
    // The wrong answer brings the same sequence back, so one sequence leads to two commits, first
    // false and then true.
    Answer(RightAnswer() + 1);
    Answer(RightAnswer());
    AwaitMenu();

    const auto commits = School().Requests("commit-seq");
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_EQ(commits[0].Field("success"), "false");
    EXPECT_EQ(commits[1].Field("success"), "true");
    EXPECT_EQ(commits[1].Field("topic"), "F7");
    EXPECT_EQ(commits[1].Field("width"), "2");
    for (const int number : Sequence())
        EXPECT_TRUE(commits[1].Field("operations").contains(QString::number(number))) << number;
}

TEST_F(FlashPlay, OneLineWithGlyphs)
{
    OpenAsGuest();
    OpenTopics();
    EXPECT_TRUE(Find<Button>("TopicChooser/Topic3")->IsInteractable());
    EXPECT_FALSE(Find<Button>("TopicChooser/Topic4")->IsInteractable());
    Click("OneLine");
    Click("Glyphs");
    Screenshot("guest-topics");
    Click("TopicChooser/Close");
    AwaitMenu();

    Play({4, -3, 0});
    Run(2);
    // The board first explains the glyphs. Its fifth character stands for plus and its last for
    // minus, and the line below must use the same two.
    const QString legend = Board();
    Screenshot("glyphs");
    const QChar plus = legend[4];
    const QChar minus = legend.back();
    EXPECT_NE(plus, minus);
    ASSERT_TRUE(WaitFor("Numpad"));
    Step();
    // Each number has its sign glyph in front, even the first one and the 0.
    ASSERT_THAT(Names(numbers), ElementsAre(legend, QString(plus) + "4 " + minus + "3 " + plus + "0", "="));
    EXPECT_NEAR(numbers[1].time - sounds[2].time, 2, Frame);
    EXPECT_NEAR(numbers[2].time - numbers[1].time, 3, Frame);
}

TEST_F(FlashPlay, ALineHoldsTwentyNumbersAtMost)
{
    OpenAsGuest();
    Chosen().SetOneString(true);
    // Twenty numbers still fit on one line; with 21 the round shows them singly although the
    // setting stays on.
    Play(std::vector(20, 1234));
    ASSERT_TRUE(WaitForText("+1234 +1234"));
    Screenshot("one-line");
    Click("KelintaGamePanel/Close");
    AwaitMenu();

    Play(std::vector(21, 1234));
    ASSERT_TRUE(WaitForText("+1234"));
    // WaitForText accepts part of a longer text, so the exact comparison is what proves that a
    // single number stands there.
    EXPECT_EQ(Board(), "+1234");
}

TEST_F(FlashPlay, TwoHundredNumbersEndOnTime)
{
    OpenAsGuest();
    Play(std::vector(200, 11), 18);
    ASSERT_TRUE(WaitFor("Numpad", 70));
    Step();
    // From the first number to "=" is 60 seconds for 200 numbers, 0.3 each on average. An error
    // repeated with each number would add up far beyond one frame.
    EXPECT_NEAR(numbers.back().time - numbers.front().time, 60, Frame);
}

TEST_F(FlashPlay, TheMixerSaysEachNumberWholeAsItAppears)
{
    OpenAsGuest();
    Play({7, -4, 6});
    // Capture begins after the third sound of the count-in, and start is taken with it, so places
    // in the recording can be compared with the times in numbers.
    ASSERT_TRUE(RunUntil([&] { return sounds.size() == 3; }));
    const double start = Time::Now();
    AudioOutput::Get().StartCapture();
    ASSERT_TRUE(WaitFor("Numpad"));
    const AudioClip heard = AudioOutput::Get().FinishCapture();
    ASSERT_TRUE(heard.Save(Platform::DataPath("dictation.wav")));

    // The mixer works at twice the clips' rate.
    std::vector<qint16> mixed;
    // Samples come in left and right pairs; one pair is kept and the next skipped, which halves
    // the rate to that of the clips. The bound leaves out an incomplete group at the end.
    for (size_t i = 0; i + 3 < heard.samples.size(); i += 4)
        mixed.insert(mixed.end(), {heard.samples[i], heard.samples[i + 1]});

    // The long beep may still ring under the first number, so the search is for the other two.
    for (const int i : {1, 2}) {
        const std::vector<qint16>& spoken = AudioController::I()->sequenceAudio[i]->samples;
        // Allows small rounding differences from mixing.
        const auto isAlike = [](qint16 a, qint16 b) { return std::abs(a - b) <= 2; };
        const auto found = std::ranges::search(mixed, spoken, isAlike);
        ASSERT_FALSE(found.empty()) << "number " << i << " is cut off";
        // Halving the rate and counting both channels cancel out: at 48000 there are 24000 pairs a
        // second, again 48000 values, so the full frequency gives seconds.
        const double at = double(found.begin() - mixed.begin()) / heard.frequency;
        EXPECT_NEAR(at, numbers[i].time - start, 2 * Frame);
    }
    EXPECT_NEAR(sounds[3].time, numbers[0].time, Frame);
    // The first number's speech must end before the second appears, or the two would overlap.
    EXPECT_LE(AudioController::I()->sequenceAudio[0]->Length(), numbers[1].time - numbers[0].time);
}

TEST_F(FlashPlay, NotesTakeThePlaceOfSpeech)
{
    OpenAsGuest();
    Click("SettingsButton");
    Click("Tone");
    Click("SettingsPanel/Close");
    Play({7, -4});
    EXPECT_TRUE(AudioController::I()->sequenceAudio[1]->samples ==
                KelintaUtility::Combine(KelintaUtility::NoteSequence(-4))->samples);
}

TEST_F(FlashPlay, ClosingMidSequenceStopsIt)
{
    OpenAsGuest();
    Play({1, 2, 1});
    // Closed while one number is still to come. In the seconds after it neither its sound nor the
    // Numpad may appear, and the session must be free again.
    ASSERT_TRUE(WaitForText("+2"));
    Click("KelintaGamePanel/Close");
    const size_t heard = sounds.size();
    Run(5);
    EXPECT_EQ(sounds.size(), heard);
    EXPECT_TRUE(IsShown("StartButton"));
    EXPECT_FALSE(IsShown("Numpad") || Session::I()->IsBusyPlaying || Session::I()->GetTimer());
}

TEST_F(FlashPlay, SigningOutMidReactionLeavesNothingBehind)
{
    EnterAs(Demo::Beginner);
    OpenGame(GameType::PlusMinus);
    Play({1, 1});
    Answer(5);
    Session::I()->LogOut();
    // Long enough for anything still pending from the reaction to the wrong answer to show up
    // after the sign-out.
    Run(8);
    EXPECT_FALSE(IsShown("KelintaGamePanel") || IsShown("Numpad") || IsShown("MessageButton"));

    OpenAsGuest();
    Play({1, 1});
    Answer(2);
    AwaitMenu();
}

/// The next stop that is clicked on the map draws this game.
void RigMapFor(GameType game)
{
    unsigned seed = 0;
    // Tries seeds until the first draw gives the wanted game, then sets that seed again so the
    // next draw repeats it. Click the stop right after this, as another draw in between would use
    // up the result; a game outside the drawn range would keep the loop running.
    do {
        Random::Seed(++seed);
    } while (GameType(Random::Range(0, 5)) != game);
    Random::Seed(seed);
}

TEST_F(FlashPlay, AMapGameLeadsThereAndBack)
{
    EnterAsGuest();
    OpenGame(GameType::Map);
    ASSERT_TRUE(WaitFor("MapPanel"));
    Screenshot("map-panel");

    RigMapFor(GameType::Minus);
    Click("Stop3");
    ASSERT_TRUE(WaitFor("KelintaGamePanel"));
    // The map chooses the topic itself, so the test answers whatever sequence arrives.
    EXPECT_THAT(Chosen().ThemeIds, ElementsAre(0));
    Answer(RightAnswer());

    ASSERT_TRUE(WaitFor("MapPanel"));
    EXPECT_EQ(Scenes::ActiveName(), "Map");
    Click("MapPanel/Quit");
    EXPECT_TRUE(WaitFor("GameTypePanel"));
    AwaitCamera();
    // Opening another game shows that the room works as usual after the return from the map.
    OpenGame(GameType::Plus);
}

TEST_F(FlashPlay, AClosedMapGameCanBeStartedFromItsBoard)
{
    EnterAsGuest();
    OpenGame(GameType::Map);
    ASSERT_TRUE(WaitFor("MapPanel"));
    RigMapFor(GameType::Plus);
    Click("Stop3");
    ASSERT_TRUE(WaitFor("KelintaGamePanel"));
    // Closing leads to the ordinary menu and not to the map, and the game drawn there stays chosen
    // for the round below.
    Click("KelintaGamePanel/Close");
    AwaitMenu();

    StartFlashGame();
    EXPECT_EQ(Chosen().GameType, GameType::Plus);
    Answer(RightAnswer());
    AwaitMenu();
    // Leaves time for a change of scene that must not happen.
    Run(2);
    EXPECT_EQ(Scenes::ActiveName(), "Kelinta") << "only the map's own round leads back to it";
}

TEST_F(FlashPlay, InternalGenerationIsOfferedOnlyToSayItIsNotThere)
{
    const QString notSupported = "Internal generation is not supported";
    OpenAsGuest();
    for (const char* button : {"StartInternalButton", "KelintaPanel/StartInternal"}) {
        Click(button);
        EXPECT_TRUE(WaitForText(notSupported)) << button;
        // The message goes away by itself within these two seconds, so the second button's message
        // cannot be mistaken for the first one's.
        Run(2);
        EXPECT_FALSE(Shows(notSupported)) << button;
    }
    Click("KelintaPanel/Quit");
    AwaitCamera();
    OpenGame(GameType::Multiply);
    Click("StartInternalButton");
    // The wait gives the message time to appear, so its absence means that this game's button does
    // not bring it up.
    Run(0.5);
    EXPECT_FALSE(Shows(notSupported)) << "a multiplication is never made here";
}

} // namespace
