#include "engine/world/Renderer.h"
#include "tests/abacus/AbacusScene.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AbacusTest : public AbacusScene
{
protected:
    void SetUp() override
    {
        LoadWithAbacus(R"(WorldView {
            anchors.fill: parent; background: Theme.paperShade
            camera: WorldCamera { y: 0.75; z: 1.5; eulerRotation.x: -12 }
            Abacus {} })");
        abacus->ToggleControllable(true);
        abacus->onCheckAnswer.Subscribe(abacus, [this] { reports.push_back(abacus->currentNumber); });
    }

    QPoint At(int column, int bead) const { return Pixel(Bead(column, bead)->Object()); }
    int Pitch() const { return At(0, 4).y() - At(0, 3).y(); }

    void Drag(QPoint from, QPoint by)
    {
        constexpr int Motions = 8;
        Mouse(QTest::MousePress, from);
        for (int motion = 1; motion <= Motions; ++motion)
            Mouse(QTest::MouseMove, from + by * motion / Motions);
        Mouse(QTest::MouseRelease, from + by);
    }

    /// The last three rods, each from the upper bead down: "." unpainted, else the paint's initial.
    std::string Paint() const
    {
        const std::map<QRgb, char> initials{{abacus->defaultMat.rgb(), '.'},
                                            {abacus->coloredMat.rgb(), 'c'},
                                            {abacus->errorMat.rgb(), 'e'},
                                            {abacus->hintMat.rgb(), 'h'}};
        std::string picture;
        for (int column = 2; column >= 0; --column, picture += column >= 0 ? " " : "")
            for (int bead = 0; bead < 5; ++bead)
                picture += initials.at(Renderer(Bead(column, bead)->Object()).Tint().rgb());
        return picture;
    }

    std::vector<int> reports;
};

} // namespace

TEST_F(AbacusTest, ShowsNumbersThatFitAndKeepsItsBeadsForOthers)
{
    Show(9'876'504);
    EXPECT_EQ(Shown(), 9'876'504);
    abacus->SetNumberString("+ 125");
    abacus->SetFactor(7);
    abacus->SetMode(true);
    abacus->SetActiveTimerAndGameMode(false, true);
    abacus->SetRepeat(true);
    abacus->SetDisplay(true);
    abacus->PaintWrong(9'876'542, 9'876'504);
    Frames::Step();
    Screenshot("abacus-dressed");

    for (const int impossible : {-5, 12'345'678}) {
        Show(impossible);
        abacus->PaintWrong(impossible, 1);
        EXPECT_EQ(Shown(), 9'876'504);
    }
    abacus->SetNumber(31);
    abacus->AnimateColumn(0);
    abacus->AnimateColumn(7);
    Frames::Run(1);
    EXPECT_EQ(Shown(), 9'876'501);
}

TEST_F(AbacusTest, PaintsAnswersAndTheBeadsThatMustMove)
{
    Show(105);
    abacus->PaintNumber(false);
    EXPECT_EQ(Paint(), ".c... ccccc c....");
    Show(8);
    abacus->PaintNumber(true);
    EXPECT_EQ(Paint(), "..... ..... eeee.");
    abacus->PaintWrong(37, 12);
    EXPECT_EQ(Paint(), "..... ..ee. e....");
    abacus->PaintWrong(4, 105, abacus->hintMat);
    EXPECT_EQ(Paint(), ".h... ..... hhhhh");
    abacus->PaintWrong(8, 8);
    EXPECT_EQ(Paint(), "..... ..... cccc.");
    abacus->ResetAbacus();
    EXPECT_EQ(Paint(), "..... ..... .....");
}

TEST_F(AbacusTest, ATapMovesTheBeadAndThoseItCarries)
{
    for (const auto& [digit, bead, expected] :
         {std::tuple{3, 0, 8}, {8, 0, 3}, {2, 4, 4}, {2, 1, 0}, {2, 2, 1}, {7, 3, 8}, {9, 1, 5}}) {
        Show(400 + digit * 10);
        Click(At(1, bead));
        EXPECT_EQ(abacus->currentNumber, 400 + expected * 10);
        Frames::Run(1);
        EXPECT_EQ(Shown(), 400 + expected * 10);
    }
}

TEST_F(AbacusTest, TapsOnOneBeadReportOnceAndOnlyWhileControllable)
{
    for (int tap = 0; tap < 3; ++tap) {
        Click(At(0, 0));
        Frames::Run(0.3);
    }
    EXPECT_THAT(reports, IsEmpty());
    Frames::Run(0.25);
    EXPECT_THAT(reports, ElementsAre(5));

    abacus->ToggleControllable(false);
    Click(At(0, 4));
    Frames::Run(1);
    EXPECT_EQ(Shown(), 5);
}

TEST_F(AbacusTest, ADragPushesBeadsReportsAtOnceAndSnapsLater)
{
    Drag(At(2, 3), {0, -Pitch() * 3 / 4});
    EXPECT_THAT(reports, ElementsAre(300));
    EXPECT_NEAR(Travel(2, 1), Travel(2, 3), 0.02);
    Frames::Run(0.4);
    EXPECT_EQ(Shown(), -1);
    Frames::Run(0.6);
    EXPECT_EQ(Shown(), 300);

    Drag(At(2, 2), {0, Pitch() * 3});
    Drag(At(0, 0), {0, Pitch() / 3});
    Frames::Run(1);
    EXPECT_THAT(reports, ElementsAre(300, 100, 100));
    EXPECT_EQ(Shown(), 100);
}

TEST_F(AbacusTest, TwoFingersDragTwoRods)
{
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice* screen = device.get();
    const auto touch = [&] { return QTest::touchEvent(&application.Window(), screen); };
    const QPoint five = At(3, 0);
    const QPoint two = At(1, 2);
    touch().press(0, five);
    touch().stationary(0).press(1, two);
    for (int motion = 1; motion <= 4; ++motion) {
        const QPoint by(0, Pitch() * motion / 4);
        touch().move(0, five + by).move(1, two - by);
        Frames::Step();
    }
    touch().release(0, five + QPoint(0, Pitch())).release(1, two - QPoint(0, Pitch()));
    Frames::Run(1);
    EXPECT_EQ(Shown(), 5020);
}

TEST_F(AbacusTest, OnlyALongSwipeToTheLeftClearsTheRodsItCrosses)
{
    Show(1'234'567);
    const QPoint onBeam = (At(0, 0) + At(0, 1)) / 2 + QPoint(35, 0);
    Drag(onBeam, {-400, 0});
    Drag(onBeam - QPoint(500, 0), {500, 0});
    Frames::Run(1);
    EXPECT_EQ(Shown(), 1'234'567);

    Drag(onBeam, {-401, 0});
    EXPECT_EQ(abacus->currentNumber, 1'230'000);
    Frames::Run(1);
    EXPECT_EQ(Shown(), 1'230'000);
}

TEST_F(AbacusTest, BeadsSlideAgainAfterADragThatMovedNoneOrWasCutShort)
{
    const QPoint onFrame = At(0, 4) + QPoint(100, 0);
    Drag(onFrame, {0, -60});
    Frames::Run(0.6);
    Show(42);
    EXPECT_EQ(Shown(), 42);

    Drag(At(0, 0), {0, Pitch()});
    abacus->ToggleControllable(false);
    Show(7);
    EXPECT_EQ(Shown(), 7);
}

namespace {

class HiddenAbacus : public AbacusScene
{};

} // namespace

TEST_F(HiddenAbacus, WhatAGameAskedOfItBeforeItWasShownStays)
{
    LoadWithAbacus(R"(WorldView {
        anchors.fill: parent
        camera: WorldCamera { y: 0.75; z: 1.5; eulerRotation.x: -12 }
        Abacus { visible: false } })");
    ASSERT_FALSE(abacus->Object().IsActive());
    abacus->ToggleControllable(true);

    abacus->Object().SetActive(true);
    Frames::Run(1);
    EXPECT_TRUE(abacus->Controlable);
}
