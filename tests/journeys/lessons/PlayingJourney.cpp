/*
 * Plays lessons and checks what the pupil hears and sees, how the steps follow one another and
 * what is saved. Many tests serve a short script of their own before they enter the school,
 * because the lesson is then fetched with those rows, and move on by waiting for a caption or a
 * clip. The same course is played on the screen and on a device; a null device pointer means the
 * screen's beads. Steps count from 0 in CurrentState and in the saved records, but from 1 in
 * StepCounter and in the script's keys.
 */
#include "abacus/model/AbacusKnuckle.h"
#include "device/games/TestStepGameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/world/Renderer.h"
#include "tests/journeys/lessons/LessonJourney.h"

#include <QRegularExpression>

using testing::Contains;
using testing::ElementsAre;

class Playing : public LessonJourney
{
protected:
    // Plays the course in order, because finishing one lesson is what opens the next. The device
    // is passed down to SolveStep, which sets the screen's beads when it is null.
    void PlayAllLessons(Standin::Abacus* device)
    {
        const std::pair<QString, QString> course[]{{FirstTheme, FirstLesson},
                                                   {FirstTheme, SecondLesson},
                                                   {"Five helps out", "3. Adding with the five"},
                                                   {"Five helps out", "4. Taking away with the five"}};
        for (const auto& [theme, lesson] : course) {
            SCOPED_TRACE(lesson.toStdString());
            // An ASSERT inside a helper returns from that helper alone; this wrapper stops the
            // whole course as well.
            ASSERT_NO_FATAL_FAILURE(StartLesson(theme, lesson));
            ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(device));
            // StartLesson cleared heard, so this covers the lesson from its first clip: no wrong
            // answer and no repeated step.
            EXPECT_THAT(heard.filter(QRegularExpression("^(bad|repeat)")), ElementsAre());
            Click("LessonEnd/Yes");
        }
        // A finished lesson is saved at step 0 with its mark. There are exactly four records, as
        // the last lesson opens no further one.
        EXPECT_THAT(SavedProgress(),
                    ElementsAre("beads_en:0!", "direct_en:0!", "helper-plus_en:0!", "helper-minus_en:0!"));
    }

    /// A lesson of the given script, begun with a device in use.
    Standin::Abacus& StartLessonOnDevice(const QStringList& script)
    {
        // The device and the script are in place before the school is entered; the device is
        // chosen once the scene is there and before the lesson begins.
        auto& device = AddAbacus();
        ServeScript(script);
        EnterSchool();
        UseAbacus(device);
        StartLesson();
        return device;
    }

    static bool IsSpeaking() { return Find<AudioSource>("Presenter")->IsPlaying(); }
};

TEST_F(Playing, AWholeLessonOpensTheNext)
{
    EnterSchool();
    Screenshot("home");
    OpenTheme(FirstTheme);
    EXPECT_TRUE(IsOffered(FirstLesson));
    EXPECT_FALSE(IsOffered(SecondLesson));
    Screenshot("chooser");

    StartLesson();
    Run(2);
    EXPECT_EQ(TextOf("DeskText"), FirstLesson);
    EXPECT_EQ(TextOf("StepCounter"), "1/11");
    EXPECT_FALSE(IsShown("OpenLessons"));
    Screenshot("presenter");
    ASSERT_TRUE(RunUntil([] { return Lessons().abacus->currentNumber == 2; }, 90)) << "the hands show 1 + 1";
    EXPECT_TRUE(IsShown("RightHand"));
    Screenshot("hands");

    ASSERT_TRUE(WaitForCaption("+1"));
    Screenshot("example");
    const auto beads = Lessons().abacus->abacusColumns.back()->Object().GetComponentsInChildren<AbacusKnuckle>();
    // Picks a lower bead worth 1 in the last column, the units, so that one tap makes the number
    // 1.
    ClickAt(PlaceOf(*std::ranges::find_if(beads, [](AbacusKnuckle* bead) { return bead->value == 1 && !bead->top; })));
    Run(1);
    EXPECT_EQ(Lessons().abacus->currentNumber, 1) << "a tap moves the bead";
    SetBeads(2);
    ASSERT_TRUE(WaitFor("SubmitAnswer"));
    Screenshot("answer");
    Answer(2);
    // Each wait forgets what came before, so the praise has to come first and the next clip after
    // it.
    ASSERT_TRUE(WaitToHear("good"));
    ASSERT_TRUE(WaitToHear("together"));

    PlayToTheEnd();
    Run(0.5);
    Screenshot("end");
    Click("LessonEnd/Yes");
    OpenTheme(FirstTheme);
    EXPECT_TRUE(IsOffered(SecondLesson));
    // The newly opened lesson already has a record of its own, at step 0 and without the mark of a
    // finished one.
    EXPECT_THAT(SavedProgress(), ElementsAre("beads_en:0!", "direct_en:0"));
    Screenshot("chooser-next");
}

TEST_F(Playing, TheWholeCourseOnTheScreen)
{
    EnterSchool();
    PlayAllLessons(nullptr);
}

TEST_F(Playing, TheWholeCourseOnTheDevice)
{
    auto& device = AddAbacus();
    EnterSchool();
    UseAbacus(device);
    PlayAllLessons(&device);
}

TEST_F(Playing, TheDeviceIsAskedForTheFirstNumberAndItsHintRepeatsTheStep)
{
    // "set2:900;5" asks for 2 to be set first and then adds 5, so the device shows 2 and later 7.
    auto& device = StartLessonOnDevice({Row("abacus", "false", "set2:900;5"), "audio;goodbye"});
    ASSERT_TRUE(WaitForText("Выставь число 2"));
    Run(0.3);
    Screenshot("set-first");
    device.SetBeads(2);
    ASSERT_TRUE(WaitForCaption("+5"));
    Run(1);
    TestStepGameManager::ShowHint(); // The device lights a hint of its own, and says so.
    ASSERT_TRUE(RunUntil([] { return Lessons().wasHint; }));
    device.SetBeads(7);
    // The 7 is right, yet the step comes again because a hint was given; CurrentState stays at 0.
    ASSERT_TRUE(WaitToHear("repeat"));
    EXPECT_EQ(Lessons().CurrentState(), 0);
    PlayToTheEnd(&device);
}

TEST_F(Playing, ABeadMovedOnTheWayShowsWhatIsStillMissing)
{
    ServeScript({Row("abacus", "false", "3"), "audio;goodbye"});
    EnterSchool();
    StartLesson();
    ASSERT_TRUE(WaitForCaption("+3"));
    AbacusController& abacus = *Lessons().abacus;
    const auto units = abacus.abacusColumns.back()->Object().GetComponentsInChildren<AbacusKnuckle>();
    // Counts the beads of the units column that carry the error colour. With 1 set out of 3 that
    // makes 3 - 1 = 2.
    const auto painted = [&] {
        return std::ranges::count_if(
            units, [&](AbacusKnuckle* bead) { return Renderer(bead->Object()).Tint() == abacus.errorMat; });
    };
    ClickAt(PlaceOf(*std::ranges::find_if(units, [](AbacusKnuckle* bead) { return bead->value == 1 && !bead->top; })));
    Run(1);
    ASSERT_EQ(abacus.currentNumber, 1);
    EXPECT_EQ(painted(), 2) << "the two beads that 1 lacks of 3";
    SetBeads(3);
    Run(0.5);
    EXPECT_EQ(painted(), 0) << "the running total clears the paint";
}

TEST_F(Playing, OnTheDeviceOnlyTheStepsOwnTimeBringsAHint)
{
    auto& device = StartLessonOnDevice({Row("abacus", "false", "3"), "audio;goodbye"});
    ASSERT_TRUE(WaitForCaption("+3"));
    // Row gives a number ten seconds and puts the screen's hint four before their end, at 6. Seven
    // seconds lie between the two, so a hint now could come just from the screen's rule.
    Run(7);
    EXPECT_FALSE(Lessons().wasHint) << "the screen's hint moment has passed, the number's time has not";
    EXPECT_EQ(device.Hint(), std::nullopt);
    device.SetBeads(3);
    ASSERT_TRUE(WaitToHear("good"));
    EXPECT_FALSE(IsShown("SubmitAnswer")) << "the device has answered; a second answer would count twice";
    Run(2);
    EXPECT_THAT(heard.filter(QRegularExpression("^repeat")), ElementsAre());
    // The right number on the device was enough to move on to the second step, without a submitted
    // answer.
    EXPECT_EQ(Lessons().CurrentState(), 1);
}

TEST_F(Playing, AHintRepeatsTheStepAndAWrongAnswerGoesBack)
{
    // Four steps: a clip, an example with the hint tested, a mind step whose error99 names no
    // existing step, and one whose error1 leads back to the first.
    ServeScript({"audio;one", Row("abacus", "false", "2"), Row("mind", "false", "1:500;2:500;error99"),
                 Row("abacusE", "false", "3:500;error1")});
    EnterSchool();
    StartLesson();

    ASSERT_TRUE(WaitForCaption("+2"));
    // The hint is due at 10 - 4 = 6 seconds: not yet at 5.8, but given at 5.8 + 0.4 = 6.2.
    Run(5.8);
    EXPECT_FALSE(Lessons().wasHint);
    Run(0.4);
    EXPECT_TRUE(Lessons().wasHint);
    Screenshot("hint");
    SetBeads(2);
    Answer(2);
    // The answer 2 is right, but after a hint the step is played again, so the counter stays at
    // 2/4 and SolveStep has to do it once more.
    ASSERT_TRUE(WaitToHear("repeat"));
    EXPECT_EQ(TextOf("StepCounter"), "2/4");
    SolveStep();

    ASSERT_TRUE(WaitForCaption("+1"));
    EXPECT_FALSE(Lessons().abacus->Controlable) << "in the mind the beads rest until the answer";
    // 1 + 2 is 3, so 4 is wrong. With no step 99 to go to, the same step is asked again and 3 is
    // accepted.
    Answer(4);
    ASSERT_TRUE(WaitToHear("bad"));
    EXPECT_EQ(TextOf("StepCounter"), "3/4") << "an error step that does not exist counts as none";
    Answer(3);

    // The last step expects 3. The wrong 9 follows error1 to the first step, whose clip is then
    // heard.
    Answer(9);
    ASSERT_TRUE(WaitToHear("bad"));
    Screenshot("regret");
    EXPECT_EQ(TextOf("StepCounter"), "1/4");
    ASSERT_TRUE(WaitToHear("one"));
}

TEST_F(Playing, StepButtonsReachOnlyWhatWasSeen)
{
    ServeScript({"audio;hello", Row("hands", "false", "4;3"), "audio;rods", "audio;goodbye"});
    EnterSchool();
    StartLesson();
    // At the first step there is nothing before it, and nothing after it has been seen yet.
    EXPECT_FALSE(Find<Button>("NextStep")->IsInteractable());
    EXPECT_FALSE(Find<Button>("PreviousStep")->IsInteractable());
    ASSERT_TRUE(WaitToHear("rods"));

    Click("PreviousStep");
    ASSERT_TRUE(WaitFor("RightHand"));
    Click("FirstStep");
    EXPECT_FALSE(IsShown("RightHand"));
    EXPECT_EQ(heard.back(), "hello");
    // Long enough for a demonstration still running in the background to show itself by moving the
    // counter.
    Run(4);
    EXPECT_EQ(TextOf("StepCounter"), "1/4") << "the broken-off demonstration moves nothing on";

    // Leads to the furthest step seen, the third, and not to the script's fourth, which is why
    // NextStep is off again.
    Click("LastStep");
    EXPECT_EQ(heard.back(), "rods");
    EXPECT_FALSE(Find<Button>("NextStep")->IsInteractable());
}

TEST_F(Playing, TheMenuAndThePauseButtonHoldTheVoice)
{
    ServeScript({Row("abacus", "false", "2"), "audio;hello", "audio;rods"});
    EnterSchool();
    StartLesson();
    SolveStep();

    ASSERT_TRUE(WaitToHear("good"));
    Click("MenuButton");
    // Without the pause, "hello" would have started within these 20 seconds. heard was cleared on
    // the wait for "good", so an earlier clip cannot spoil the check.
    Run(20);
    Screenshot("menu");
    EXPECT_FALSE(IsSpeaking());
    EXPECT_FALSE(heard.contains("hello")) << "a paused phrase has not ended";
    Click("LessonMenu/ContinueButtonText");
    EXPECT_TRUE(IsSpeaking());

    ASSERT_TRUE(WaitToHear("hello"));
    Click("PauseButton");
    Run(20);
    Screenshot("pause");
    Click("PausePanel/Yes");
    Run(2);
    EXPECT_TRUE(IsSpeaking());
    EXPECT_EQ(TextOf("StepCounter"), "2/3");
    ASSERT_TRUE(WaitToHear("rods"));

    Click("MenuButton");
    Run(0.3);
    Click("LessonMenu/ExitButtonText");
    Click("QuitDialog/Yes");
    // The clips of the lesson itself are dropped, so whatever is heard in the next 20 seconds
    // would have outlived the exit.
    heard.clear();
    Run(20);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Playing, TheControlCheckFailsAndLaterPasses)
{
    ServeScript({"audio;one", "control;5;b1;ded;abacus;1;seconds", "audio;goodbye"});
    // One stored result with speed 8 fails the check. Later the speed alone changes to 5, and the
    // same check passes.
    School().Data().Run("INSERT INTO results (user_id, date, game_type, game_topic, width, simulator, result, actions,"
                        " speed) VALUES (?, '2026-03-15', 'Dad', 'B1', 1, 0, 1, 3, 8)",
                        {Demo::Beginner.id});
    EnterSchool();
    StartLesson();
    ASSERT_TRUE(WaitFor("ControlBanner"));
    Run(0.5);
    Screenshot("control-failed");
    EXPECT_THAT(SavedProgress(), ElementsAre("beads_en:1"));
    const auto request = School().Requests("getSequance").back();
    // The script's "ded" goes out as "Dad", while topic and width are sent as written.
    EXPECT_EQ(request.Field("game_type") + ' ' + request.Field("game_topic") + ' ' + request.Field("width"),
              "Dad b1 1");
    Click("ControlBanner/Yes");

    School().Data().Run("UPDATE results SET speed = 5");
    StartLesson();
    // The record stood at step 1, the check itself, but the lesson resumes one step earlier.
    EXPECT_THAT(heard, ElementsAre("one")) << "the words that led to the check";
    PlayToTheEnd();
    EXPECT_THAT(SavedProgress(), Contains("beads_en:0!"));
}

TEST_F(Playing, AGuestHasNoStatisticsToPassTheControlCheck)
{
    ServeScript({"control;5;b1;ded;abacus;1;seconds"});
    // EnterSchool would sign in the pupil, so launch and entry are done by hand here. The check is
    // the sole step, so there is no earlier one to fall back on.
    Launch(Editions::School());
    EnterAsGuest();
    GoToLessonScene();
    StartLesson();
    EXPECT_TRUE(WaitFor("ControlBanner")) << ShownTexts().join(" | ").toStdString();
}
