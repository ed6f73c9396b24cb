#include "abacus/classroom/RoomController.h"
#include "abacus/hands/CameraMover.h"
#include "app/roles/ISchoolRoom.h"
#include "app/roles/ShellPanel.h"
#include "engine/scene/Stage.h"
#include "tests/journeys/homework/HomeworkVisit.h"
#include "tests/journeys/product/Looks.h"
#include "tests/support/GameJourney.h"

namespace {

/// Half the width of the grandpa's head, beard and all, as he is seen beside the chalk board, in stage units.
constexpr double HalfAFace = 120;

/// The homework being played, its results and the school room, in every look. A clipped text fails its screenshot.
class HomeworkScreens : public HomeworkVisit
{
protected:
    void Shoot(const QString& screen, const std::function<void()>& settle = {})
    {
        ShootEveryLook(*this, "homework-" + screen, settle);
    }

    /// Every sequence is this one.
    void SetSequence(const std::vector<int>& numbers)
    {
        Standin::Json operations;
        for (const int number : numbers)
            operations.push_back({{"operation", QString::asprintf("%+d", number).toStdString()}, {"time", 1000}});
        School().Faults().Canned("getSequance", Standin::Reply::Envelope("results", {{"operations", operations}}));
    }

    /// Answers right until the set ends, on the shelf or, after the day's last set, on its results.
    void FinishSet()
    {
        const auto results = [] {
            const SceneObject panel = ShellPanel::Of(PanelId::KelintaNewStat);
            return panel && panel.IsActive();
        };
        const auto over = [&] { return ISchoolRoom::mode == Mode::Default || results(); };
        while (!over()) {
            ASSERT_TRUE(RunUntil([&] { return over() || Room().submitButton.IsActive(); }, 60));
            if (!over())
                Answer();
        }
        if (!results())
            AwaitShelf();
    }
};

TEST_F(HomeworkScreens, APlayedDayFitsEveryLook)
{
    Launch(Editions::Ar(), LookSizes.front());
    Plan("playtime = 20, start_time = 1000");
    SetSequence({2, 2, -1});
    Arrive();
    Shoot("card");

    StartSet();
    ASSERT_TRUE(RunUntil([] { return IsShown("AnswerBoard") && !Board().isEmpty(); }));
    // The board keeps its number while the looks change: a number is shown for a whole second.
    Shoot("number", [&] { Step(); });
    AwaitQuestion();
    Enter(4);
    Shoot("pad");
    Click("HomeworkPad/Submit");
    ASSERT_TRUE(WaitFor("HomeworkAnotherTry"));
    Shoot("another-try");
    Click("HomeworkAnotherTry/Yes");
    Answer(1);
    ASSERT_TRUE(RunUntil([] { return Board() == "3"; }));
    Shoot("right-answer-shown");
    Answer();
    Run(0.3);
    Shoot("right");

    // The card comes back with the first set done.
    FinishSet();
    ASSERT_TRUE(WaitFor("StartHomework"));
    Run(1);
    Shoot("card-one-done");

    for (int set = 2; set <= 3; ++set) {
        StartSet();
        FinishSet();
    }
    const SceneObject statistics = ShellPanel::Of(PanelId::KelintaNewStat);
    ASSERT_TRUE(statistics);
    ASSERT_TRUE(RunUntil([&] { return statistics.IsActive(); }));
    Run(1);
    Shoot("statistics", [&] { Run(1); });
    Click(statistics.Find("Close"));
    AwaitShelf();
    Shoot("day-done");
}

TEST_F(HomeworkScreens, AMultiplicationFitsEveryLook)
{
    Launch(Editions::Ar(), LookSizes.front());
    PlanOneSet("game_type = 'Mult', game_topic = 'M7', width = 2, playtime = 25");
    Arrive();
    StartSet();
    AwaitQuestion();
    Run(1);
    Enter(RightAnswer());
    // The empty foot of the board above the factor and the answer fills no more than the top quarter.
    EXPECT_LT(AreaOf(Find("HomeworkAnswer")).top(), Stage::Get().height() / 4);
    Shoot("multiplication");
}

/// The grandpa's classroom, where the hands solve what is written on the chalk board.
class SchoolRoomScreens : public GameJourney
{
protected:
    void Shoot(const QString& screen, const std::function<void()>& settle = {})
    {
        ShootEveryLook(*this, "school-" + screen, settle);
    }
};

TEST_F(SchoolRoomScreens, FitEveryLook)
{
    Launch(Editions::Ar(), LookSizes.front());
    EnterAs(Demo::Advanced);
    Session::I()->LoadSchool(Mode::Default);
    ASSERT_TRUE(WaitFor("school_board_start"));
    Run(4);
    Shoot("board");

    AwaitCamera();
    ClickAt(PlaceOf(Find("Slate")));
    ASSERT_TRUE(WaitFor("SchoolPad"));
    AwaitCamera();
    for (const char* key : {"Key2", "Key3", "Plus", "Key4", "Key5"})
        Click(QString("SchoolPad/") + key);
    // The grandpa looks on from beside the board, his face clear of the pad and its signs above it.
    for (const QSize& size : LookSizes) {
        Resize(size);
        const QPointF eyes = PlaceOf(Find("Eyes"));
        EXPECT_LT(eyes.x() + HalfAFace, AreaOf(Find("SchoolPad")).left()) << size.width();
    }
    Shoot("chalk-board");

    Click("SchoolPad/Submit");
    const AR::AbacusAnimator* hands = AR::RoomController::I()->abacusAnimator;
    ASSERT_TRUE(RunUntil([&] { return hands->currentNumber == 23; }, 60));
    Shoot("hands", [&] { Step(); });
    ASSERT_TRUE(WaitFor("SchoolPad", 120));
    AwaitCamera();
    Shoot("chalk-result");
}

/// The development build's bench where the hands play an operation on their own.
class HandsBenchScreens : public Journey
{};

TEST_F(HandsBenchScreens, FitEveryLook)
{
    Start(Editions::Workbench());
    Resize(LookSizes.front());
    Click("HandsBenchButton");
    Click("Approach");
    const auto* mover = SceneObject::Root().GetComponentInChildren<AR::Utils::CameraMover>();
    ASSERT_TRUE(RunUntil([&] { return !mover->waitAnimation; }));
    Click("Multiply");
    Run(1);
    ShootEveryLook(*this, "hands-bench", [&] { Step(); });
    Click("Stop");
}

} // namespace
