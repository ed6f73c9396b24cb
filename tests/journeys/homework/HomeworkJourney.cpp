#include "abacus/model/AbacusController.h"
#include "app/roles/ShellPanel.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Field.h"
#include "engine/world/Animator.h"
#include "exercises/shelf/GameSelection.h"
#include "net/api/HomeworkApi.h"
#include "tests/journeys/homework/HomeworkVisit.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class DailyHomework : public HomeworkVisit
{
protected:
    /// Every sequence is this one.
    void SetSequence(const std::vector<int>& numbers)
    {
        // The sign is written for positive numbers too: 2 becomes "+2" and -1 becomes "-1".
        Standin::Json operations;
        for (const int number : numbers)
            operations.push_back({{"operation", QString::asprintf("%+d", number).toStdString()}, {"time", 1000}});
        School().Faults().Canned("getSequance", Standin::Reply::Envelope("results", {{"operations", operations}}));
    }

    // Takes the screen as it stands and in two more shapes, whose width is added to the name, as
    // in "card-1024". The window is left at 1280 by 720, whatever it was before, so later clicks
    // and drags have that size to work with.
    void InOtherShapes(const QString& screen)
    {
        Screenshot(screen);
        for (const QSize size : {QSize(1024, 768), QSize(1600, 720)}) {
            Resize(size);
            Screenshot(QString("%1-%2").arg(screen).arg(size.width()));
        }
        Resize({1280, 720});
    }

    /// `column` counts from the right; `bead` is 1 to 4 from the beam, or 0 for the upper one.
    static QPointF Bead(int column, int bead)
    {
        // Column 0 is the last element, hence the reversed index. Lower beads are stored from 0,
        // so `Bead(3, 3)` is entry 2 of the fourth column from the right.
        const AbacusColumn* rod = Room().abacus->abacusColumns.rbegin()[column];
        return PlaceOf(bead == 0 ? rod->topKnuckle : rod->bottomKnnuckles[bead - 1]);
    }

    // Finishes a set that ends the day. A statistics panel that cannot be found is passed over,
    // but one that exists has to become active before it can be closed.
    void CloseStatistics()
    {
        const SceneObject statistics = ShellPanel::Of(PanelId::KelintaNewStat);
        if (statistics) {
            ASSERT_TRUE(RunUntil([&] { return statistics.IsActive(); }));
            Run(1);
            Screenshot("day-statistics");
            Click(statistics.Find("Close"));
        }
        AwaitShelf();
    }
};

} // namespace

TEST_F(DailyHomework, ADayByPadFromTheCardToTheStatistics)
{
    // The update names no row, so it changes every set in the plan, tomorrow's included. That is
    // why the timer below can tell whether only today's are added up: 3 times 20 seconds is 01:00,
    // while the card shows 00:20 for one set.
    Plan("playtime = 20, start_time = 1000");
    Arrive(Demo::Beginner, true);
    EXPECT_EQ(TextOf("HomeworkHeader"), "Homework for 2026-03-16 (0/7)");
    EXPECT_THAT(ShownTexts("SetLines"), Contains("Time: 00:20"));
    InOtherShapes("card");

    StartSet();
    ASSERT_TRUE(WaitFor("TimerPanel"));
    Step();
    EXPECT_EQ(TextOf("TimerPanel"), "01:00") << "the day's three sets, without tomorrow's";
    ASSERT_TRUE(RunUntil([] { return !Board().isEmpty(); }));
    Run(0.5);
    Screenshot("number");
    AwaitQuestion();
    Type(QString::number(RightAnswer()));
    Step(2);
    EXPECT_EQ(TextOf("HomeworkAnswer"), QString::number(RightAnswer()));
    InOtherShapes("pad");
    // Taken once the question waits for its answer. The comparison after five seconds is exact, as
    // the clock has to stand still; the right answer then adds ten seconds by itself.
    const float used = Room().UsedTime();
    Run(5);
    EXPECT_EQ(Room().UsedTime(), used) << "thinking costs no time";
    Key(Qt::Key_Return);
    Run(1.5);
    EXPECT_FLOAT_EQ(Room().UsedTime(), used + 10);
    Screenshot("right");

    Answer();
    AwaitShelf();
    EXPECT_EQ(Uploaded(), "RR");
    for (int set = 2; set <= 3; ++set) {
        StartSet();
        Answer();
        Answer();
        // Only the third set ends the day and brings the statistics; the first two lead straight
        // back to the shelf.
        set < 3 ? AwaitShelf() : CloseStatistics();
    }
    // Three sets of two answers, each answer committed once.
    EXPECT_EQ(Commits(), 6);
    EXPECT_TRUE(Shows(Said("auto_homework_done")));
    Screenshot("day-done");
    // With the day done, the same button starts no set and leads back to the shelf.
    Click("StartHomework");
    EXPECT_TRUE(WaitFor("PlusMinusProp"));
}

TEST_F(DailyHomework, OnAPhoneTheAnswerIsTappedAndDraggedOnTheBeads)
{
    // Set before the room is entered, which then comes without the pad and takes the answer from
    // the abacus.
    Platform::Override().kind = Platform::Kind::Android;
    PlanOneSet("playtime = 5");
    SetSequence({20, 7});
    Arrive();
    StartSet();
    AwaitQuestion();
    EXPECT_FALSE(IsShown("HomeworkPad"));

    // The third bead takes the two between it and the beam along, so one tap in the thousands
    // column makes 3000.
    ClickAt(Bead(3, 3));
    Run(1);
    EXPECT_EQ(Room().GetCurrentNumber(), 3000);
    // Halfway between the upper bead and the first lower one. A swipe along this height, from
    // right of the units to the seventh column, clears the abacus, so the answer starts from 0.
    const QPointF beam = (Bead(6, 0) + Bead(6, 1)) / 2;
    Drag({Bead(0, 0).x() + 30, beam.y()}, beam, 12);
    Run(1);
    EXPECT_EQ(Room().GetCurrentNumber(), 0);

    // Upwards is negative y. The second bead of the tens gives 20, and in the units the upper bead
    // and the second lower one give 5 + 2, together the 27 of the sequence.
    Drag(Bead(1, 2), Bead(1, 2) - QPointF(0, 70));
    Run(1);
    for (const int bead : {0, 2}) {
        ClickAt(Bead(0, bead));
        Run(1);
    }
    InOtherShapes("beads");
    Click("SubmitAnswer");
    Screenshot("beads-right");
    ASSERT_TRUE(RunUntil([&] { return !Uploaded().empty(); }));
    EXPECT_EQ(Uploaded(), "R");
}

TEST_F(DailyHomework, AWrongAnswerGetsOneMoreTryAndOnlyTheLastIsStored)
{
    PlanOneSet("playtime = 24");
    SetSequence({2, 2, -1});
    Arrive();
    StartSet();
    // Starts with one entry because `last()` needs a list that is not empty.
    QStringList shown{""};
    // The condition doubles as the recorder: it runs again and again, and notes the board only
    // when its text has changed. Two equal numbers in a row would merge into one entry if nothing
    // were shown between them.
    RunUntil([&] {
        if (IsShown("AnswerBoard") && Board() != shown.last())
            shown << Board();
        return shown.last() == "=";
    });
    EXPECT_THAT(shown, ElementsAre("", "+2", "", "+2", "-1", "="));

    Answer(1);
    ASSERT_TRUE(WaitFor("HomeworkAnotherTry"));
    Screenshot("another-try");
    EXPECT_EQ(Commits(), 0);
    Click("HomeworkAnotherTry/Yes");
    EXPECT_EQ(Room().UsedTime(), 0) << "the failed try's time is given back";
    Run(3);
    EXPECT_TRUE(IsShown("RText"));
    Screenshot("second-try");
    // The right result is 2 + 2 - 1 = 3. A second miss gets no further offer; the board shows the
    // 3 instead.
    Answer(1);
    EXPECT_EQ(Board(), "3");
    Screenshot("right-answer-shown");

    // A miss whose second try is refused, then a miss put right on the second try, then a plain
    // right answer. With the question before them they make "wWrR", one letter for each question
    // and none for a replaced try.
    Answer(2);
    Click("HomeworkAnotherTry/No");
    Answer(1);
    Click("HomeworkAnotherTry/Yes");
    Answer();
    Answer();
    ASSERT_TRUE(RunUntil([&] { return !Uploaded().empty(); }));
    EXPECT_EQ(Uploaded(), "wWrR");
}

TEST_F(DailyHomework, TheFifthRightAnswerIsDancedToItsEndBeforeTheSetCloses)
{
    Plan("playtime = 60, start_time = 1000");
    SetSequence({1, 2, 1});
    // Animations are switched on here, since the dance itself is checked.
    Arrive(Demo::Beginner, true);
    StartSet();
    for (int answer = 0; answer < 5; ++answer)
        Answer();
    // By now all five answers are stored, yet the dance goes on and the mode is still homework.
    // Closing the set as soon as its last answer is stored would fail here.
    Run(2);
    EXPECT_EQ(Uploaded(), "RRRRR");
    EXPECT_THAT(Find<Animator>("DedKelinta")->CurrentClip().toStdString(), testing::StartsWith("Dance"));
    EXPECT_EQ(ISchoolRoom::mode, Mode::Homework);
    AwaitShelf();
}

TEST_F(DailyHomework, AnUnreadableAnswerIsWrongWhereAnEmptyOneIsZero)
{
    PlanOneSet("playtime = 8");
    // The result is 0, so a field left empty is right, and "-" would be right as well if it were
    // read as zero.
    SetSequence({3, -3});
    Arrive();
    StartSet();
    AwaitQuestion();
    Room().displayInput->SetText("-");
    Click("HomeworkPad/Submit");
    Click("HomeworkAnotherTry/Yes");
    AwaitQuestion();
    Click("HomeworkPad/Submit");
    ASSERT_TRUE(RunUntil([&] { return !Uploaded().empty(); }));
    EXPECT_EQ(Uploaded(), "r");
}

TEST_F(DailyHomework, TimeRunsOutAndLeavingUploadsTheHeldBackTry)
{
    PlanOneSet("playtime = 2");
    Arrive();
    EXPECT_FALSE(IsShown("OlympicProp")) << "the homework view has no olympiad";
    StartSet();
    Answer(1);
    EXPECT_EQ(TextOf("TimerPanel"), "00:00");
    ASSERT_TRUE(WaitFor("HomeworkAnotherTry"));
    // The slow reply and the ten seconds run below let the upload end after the pupil is back at
    // the shelf, where a late reaction to it would show.
    School().Faults().Slow("homework/student", std::chrono::seconds(3));
    ClickAt(PlaceOf(Find("Indicator")));
    AwaitShelf();
    Run(10);
    EXPECT_EQ(Uploaded(), "W");
    EXPECT_TRUE(IsShown("PlusMinusProp")) << "the upload's end opens nothing";
    EXPECT_FALSE(IsShown("TimerPanel"));
    EXPECT_TRUE(Find("SchoolPanel/Feedback").IsActive()) << "the idle room gives the feedback button back";
}

TEST_F(DailyHomework, MultiplicationRunsAgainstItsOwnTimer)
{
    PlanOneSet("game_type = 'Mult', game_topic = 'M7', width = 2, playtime = 25");
    Arrive();
    StartSet();
    AwaitQuestion();
    Run(1);
    EXPECT_EQ(TextOf("HomeworkDesk/DisplayText"), "x 7");
    EXPECT_EQ(Room().abacus->currentNumber * 7, RightAnswer());

    int sounds = 0;
    // Locals are destroyed in reverse order, so the counter outlives `listening`, to which the
    // callback that writes it is bound.
    const Lifetime listening;
    AudioOutput::Get().onPlay.Subscribe(listening, [&] { ++sounds; });
    Click("MultiplicationHelp");
    Click("MultiplicationHelp");
    EXPECT_EQ(sounds, 1);

    // Some 13 seconds have passed since the question, but its clock stops at 8: two digits of four
    // seconds each.
    Run(12);
    EXPECT_NEAR(Room().UsedTime(), 8, 0.1) << "four seconds for each digit";
    Enter(RightAnswer());
    InOtherShapes("multiplication");
    Click("HomeworkPad/Submit");
    Screenshot("multiplication-right");
    Answer();
    ASSERT_TRUE(RunUntil([&] { return !Uploaded().empty(); }));
    EXPECT_EQ(Uploaded(), "RR");
}

TEST_F(DailyHomework, TheFullestCardFitsInEveryLanguageAndItsLineIsShownAtOnce)
{
    PlanOneSet("inline = 1, symmetric = 1, rounding = 1, base = 50, width = 2, game_topic = 'FB7'");
    // Gives the card a start number to show. The text must match exactly; a reply without it
    // passes unchanged.
    School().Faults().Rewrite("homework/student", [](const Standin::Request&, Standin::Reply& reply) {
        reply.body.replace(R"("start_number":null)", R"("start_number":30)");
    });
    SetSequence({30, 22, -11, 44});
    Arrive();
    EXPECT_EQ(ShownTexts("SetLines").size(), 9);
    for (const SystemLanguage language : {SystemLanguage::German, SystemLanguage::Ukrainian}) {
        Session::ChangeLanguage(language);
        EXPECT_THAT(ShownTexts("SetLines"), Contains(Said("Eabacus")));
        Screenshot("card-" + Session::LanguageName(language));
    }
    StartSet();
    ASSERT_TRUE(RunUntil([] { return IsShown("AnswerBoard") && Board() == "+30 +22 -11 +44"; }));
    // Just short of the four seconds that four numbers of one second take together, so the whole
    // line has to stay up to its end.
    Run(3.8);
    EXPECT_EQ(Board(), "+30 +22 -11 +44");
    Screenshot("line");
}

TEST_F(DailyHomework, WithoutHomeworkOnlyAPupilWhoAsksIsTold)
{
    Arrive(Demo::Brother);
    EXPECT_TRUE(IsShown("PlusMinusProp"));
    EXPECT_FALSE(IsShown("HomeworkCard"));

    // Marks the homework as asked for. Arriving without any stayed silent; now the pupil is told.
    GameSelection::PressHomeworkButton = true;
    GameSelection::I()->GoHomework(true);
    ASSERT_TRUE(WaitForText(Said("no_homework")));
    Screenshot("none");
    Click("StartHomework");
    EXPECT_TRUE(IsShown("PlusMinusProp"));
}

TEST_F(DailyHomework, TwoDaysInOneAreTheLimit)
{
    PlanOneSet("playtime = 5");
    Arrive();
    // The first round waits for "2026-03-16 (0/7)", the second for "2026-03-17 (1/7)", so the
    // second plays tomorrow's set in advance.
    for (int day = 0; day < 2; ++day) {
        GameSelection::I()->GoHomework(true);
        ASSERT_TRUE(WaitForText(QString("2026-03-%1 (%2/7)").arg(16 + day).arg(day)));
        StartSet();
        Answer();
        CloseStatistics();
    }
    EXPECT_TRUE(Shows(Said("cycles_done_this_day")));
    Screenshot("limit");

    // Another language words the card again, and brings back neither the day's set nor its header.
    Session::ChangeLanguage(SystemLanguage::German);
    Step();
    EXPECT_TRUE(Shows(Said("cycles_done_this_day")));
    EXPECT_FALSE(IsShown("HomeworkHeader"));
    EXPECT_THAT(ShownTexts("ManualHomework/SetLines"), testing::IsEmpty());
}

TEST_F(DailyHomework, TheCardsCancelIsOfNoUseOnceTheSetHasBegun)
{
    PlanOneSet("playtime = 5");
    Arrive();
    StartSet();
    // The camera is turning to the room, and the card, still in view, is carried along with the shelf.
    ASSERT_TRUE(IsShown("ManualHomework/CancelHomework"));
    // Presses the button itself, wherever the moving card is by now.
    Find<Button>("ManualHomework/CancelHomework")->Click();
    // A failed ASSERT inside a helper leaves only that helper; the wrapper makes it end this test
    // too.
    ASSERT_NO_FATAL_FAILURE(AwaitQuestion());
    EXPECT_EQ(ISchoolRoom::mode, Mode::Homework);
    Answer();
    ASSERT_TRUE(RunUntil([&] { return !Uploaded().empty(); }));
}

TEST_F(DailyHomework, AMissingSequenceIsAskedForAgain)
{
    Arrive();
    // Only the first two requests get results without a sequence. The third is answered normally,
    // which makes the three counted below.
    School().Faults().Canned("getSequance", Standin::Reply::Envelope("results", Standin::Json::object()), 2);
    StartSet();
    ASSERT_TRUE(WaitFor("OfflinePanel"));
    EXPECT_TRUE(Shows(Said("ExitButtonText")));
    AwaitQuestion();
    EXPECT_EQ(School().Requests("getSequance").size(), 3);
}

TEST_F(DailyHomework, AKilledSetResumesFromItsLastStoredAnswer)
{
    InEarlierRun([&] {
        PlanOneSet("playtime = 24");
        Arrive();
        StartSet();
        Answer();
        AwaitQuestion();
        Kill();
    });
    Arrive();
    StartSet();
    // The first answer's time is kept instead of starting again at 0, and one more answer fills
    // the 24 seconds.
    EXPECT_NEAR(Room().UsedTime(), 13.5, 1);
    Answer();
    ASSERT_TRUE(RunUntil([&] { return !Uploaded().empty(); }));
    EXPECT_EQ(Uploaded(), "RR");
}

TEST_F(DailyHomework, AnUploadWaitsForTheServer)
{
    PlanOneSet("playtime = 5");
    Arrive();
    StartSet();
    AwaitQuestion();
    // Stopped only once the question is there, because its sequence comes from the server.
    School().Stop();
    Answer();
    ASSERT_TRUE(WaitFor("OfflinePanel"));
    // However long the server is away, the set stays open until its answer has been taken.
    Run(40);
    EXPECT_EQ(ISchoolRoom::mode, Mode::Homework);
    School().Start();
    CloseStatistics();
    EXPECT_EQ(Uploaded(), "R");
}

TEST_F(DailyHomework, AfterARestartAnUploadGoesUpWithTheNextAnswer)
{
    InEarlierRun([&] {
        PlanOneSet("playtime = 5");
        Arrive();
        StartSet();
        AwaitQuestion();
        School().Stop();
        Answer();
        ASSERT_TRUE(WaitFor("OfflinePanel"));
        Kill();
    });
    Arrive();
    // Arriving alone sends nothing. The earlier answer goes up together with the next one, which
    // gives "RR".
    EXPECT_EQ(Uploaded(), "");
    StartSet();
    Answer();
    ASSERT_TRUE(RunUntil([&] { return !Uploaded().empty(); }));
    EXPECT_EQ(Uploaded(), "RR");
}
