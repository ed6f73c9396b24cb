/*
 * Plays multiplication as a pupil, as a guest on the map and on the electronic abacus, and exports
 * the workbench's example sets to a file. The tests read the current example from the panel itself
 * to know which answer is right or wrong. Faults set on the school server stand in for an empty
 * reply, an error body and a fixed sequence; they have to be in place before the start button
 * sends the request.
 */
#include "app/roles/IPanelSwitcher.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Random.h"
#include "exercises/multiply/UIKelintaMultiplyPanel.h"
#include "tests/support/GameJourney.h"
#include "tests/support/Sandbox.h"

#include <QDir>
#include <QRegularExpression>

using testing::ElementsAre;

class Multiplication : public GameJourney
{
protected:
    // Returns a reference into the panel, so read what you need before answering; a later example
    // may change what it refers to.
    static const MultiplyInit& Example()
    {
        return IPanelSwitcher::Find<UIKelintaMultiplyPanel>(PanelId::KelintaMultiply)->Example();
    }

    // The numpad can be visible while its submit button is still disabled, so both are awaited
    // before an answer is given.
    void AwaitExample()
    {
        ASSERT_TRUE(RunUntil([] { return IsShown("Numpad") && Find("Numpad/Submit").Item()->isEnabled(); }));
    }
};

TEST_F(Multiplication, ChosenFactorsTakeTurnsAndAWrongAnswerRepeatsItsExample)
{
    const Lifetime test;
    QStringList sounds;
    AudioOutput::Get().onPlay.Subscribe(test, [&](const AudioClip& clip) { sounds.append(clip.name); });
    EnterAs(Demo::Advanced);
    OpenGame(GameType::Multiply);
    Click("Factor5");
    Click("SettingsBoard/Games/More");
    Click("SettingsBoard/Games/More");
    Screenshot("multiply-menu");
    Click("StartButton");

    AwaitExample();
    Click("MultiplyPanel/Help");
    EXPECT_EQ(sounds.last(), "x2");
    const int first = Example().Product();
    Answer(first + 1);
    Run(0.5);
    Screenshot("multiply");
    AwaitExample();
    // The same product after a wrong answer shows that the example came again, and the count still
    // stands at 3.
    EXPECT_EQ(Example().Product(), first);
    EXPECT_EQ(TextOf("MultiplyPanel/GamesLeft"), "3");

    std::vector<int> factors;
    for (int example = 0; example < 3; ++example) {
        AwaitExample();
        factors.push_back(Example().response.factor);
        Answer(Example().Product());
    }
    AwaitMenu();
    EXPECT_THAT(factors, ElementsAre(2, 5, 2));

    Click("MultiplyPanel/Statistics");
    ASSERT_TRUE(WaitFor("Days/Day"));
    // Four answers were given, but the day shows 3: the wrong try adds nothing to the count.
    EXPECT_THAT(ShownTexts("Days").filter(QRegularExpression("[1-9]")), ElementsAre("2026-03-16", "3"));
}

TEST_F(Multiplication, AnEmptyReplyLetsTheChildLeave)
{
    EnterAs(Demo::Advanced);
    OpenGame(GameType::Multiply);
    School().Faults().Canned("api/getMultSeq", Standin::Reply::Text(""));
    Click("StartButton");
    Run(2);
    Click("MultiplyPanel/Close");
    AwaitMenu();
}

TEST_F(Multiplication, AnErrorBodyIsNoTaskToSolve)
{
    EnterAs(Demo::Advanced);
    OpenGame(GameType::Multiply);
    // One of the errors whose body reaches the caller.
    School().Faults().ErrorBody("api/getMultSeq", "Completed 2 days homework");
    Click("StartButton");
    Run(2);
    EXPECT_FALSE(IsShown("Numpad") && Find("Numpad/Submit").Item()->isEnabled()) << "no task made of nothing";
    // An error body must not set off a second request.
    EXPECT_EQ(School().Requests("api/getMultSeq").size(), 1u);
    Click("MultiplyPanel/Close");
    AwaitMenu();
}

TEST_F(Multiplication, LeadsBackToTheMapWhetherSolvedOrLeft)
{
    EnterAsGuest();
    OpenGame(GameType::Map);
    unsigned seed = 0;
    do {
        // Looks for a seed whose first draw gives Multiply. Seeding with it again just before the
        // click on the stop makes the game's own draw come out the same, so nothing else may draw
        // in between.
        Random::Seed(++seed);
    } while (GameType(Random::Range(0, 5)) != GameType::Multiply);

    // The second pass starts by waiting for the map, which proves that solving led back; the check
    // after the loop proves it for leaving.
    for (const bool solves : {true, false}) {
        ASSERT_TRUE(WaitFor("MapPanel"));
        Run(1);
        Random::Seed(seed);
        Click("Stop3");
        AwaitExample();
        solves ? Answer(Example().Product()) : Click("MultiplyPanel/Close");
    }
    ASSERT_TRUE(WaitFor("MapPanel"));
    EXPECT_FALSE(IsShown("MultiplyPanel") || IsShown("Numpad"));
}

TEST_F(Multiplication, IsAnsweredOnTheElectronicAbacus)
{
    Standin::Abacus& abacus = AddAbacus();
    EnterAs(Demo::Advanced);
    UseAbacus(abacus);
    OpenGame(GameType::Multiply);
    // Beads left at 17 make the program ask for zero before it shows an example.
    abacus.SetBeads(17);
    Run(4);
    // The reply says factor 9, but the chosen factor is 2, so 6 * 2 = 12 is right and 54 is not.
    School().Faults().Canned("api/getMultSeq", Standin::Reply::Text(R"({"abacus":6,"factor":9})"));
    Click("StartButton");
    ASSERT_TRUE(WaitFor("NullifyWindow"));
    abacus.SetBeads(0);

    const auto answer = [&](int number) {
        AwaitExample();
        Run(5);
        abacus.SetBeads(number);
        // The button is pressed only once the screen shows the beads' number; pressed earlier, it
        // could submit an older value.
        ASSERT_TRUE(RunUntil([&] { return TextOf("Product") == QString::number(number); }));
        abacus.PressButton();
    };
    answer(11);
    EXPECT_TRUE(RunUntil([&] { return abacus.Hint() && abacus.Hint() != 11; }, 2)) << "the beads are marked wrong";
    answer(12);
    EXPECT_TRUE(RunUntil([&] { return abacus.Hint() == 12; }, 2)) << "the chosen factor counts, not the server's";
    AwaitMenu();
}

TEST_F(Journey, TheWorkbenchExportsEveryExampleSet)
{
    // The export is looked for in the current directory, so that is moved into the sandbox first.
    QDir::setCurrent(Sandbox::Path());
    Start(Editions::Workbench());
    Click("VandelixAR");
    Click("WorkbenchToggle");
    Click("SequenceExportButton");
    ASSERT_TRUE(WaitForText("Written to", 120));

    // With no matching file the name is empty, opening fails and the test stops here.
    QFile file(QDir::current().entryList({"Примеры_*.txt"}).value(0));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith("Флаш+ друг 7; Разрядность:One; Действий: 15; Количество: 10\n\t"));
    // 14 * 10 + 7 * 20 makes 280 tabs.
    EXPECT_EQ(text.count('\t'), 14 * 10 + 7 * 20);
}
