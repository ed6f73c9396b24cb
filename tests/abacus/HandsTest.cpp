#include <QPainter>

#include "abacus/hands/AbacusAnimator.h"
#include "abacus/hands/LessonRoles.h"
#include "abacus/steps/AbacusAnimationHelper.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/Renderer.h"
#include "engine/world/Space.h"
#include "tests/abacus/AbacusScene.h"

using namespace AR;
using AbacusAnimationHelper::GetSteps;
using testing::ElementsAre;

namespace {

struct Lesson : ILessonDemonstration
{
    bool SetsFirstNumber() const override { return setFirst; }
    bool Nullifies() const override { return nullify; }
    void StopNullifying() override { nullify = false; }

    bool setFirst = false;
    bool nullify = false;
};

class HandsTest : public AbacusScene
{
protected:
    void SetUp() override
    {
        LoadWithAbacus("Classroom {}");
        player = scene.GetComponentInChildren<AbacusAnimator>();
        player->stepProcessing.Subscribe(player, [this](int number) { steps.push_back(number); });
        player->stepsProcessingEnd.Subscribe(player, [this] { endedAt.push_back(Shown()); });
    }

    template <class Condition>
    void RunUntil(Condition holds)
    {
        for (int frame = 0; frame < 3000 && !holds(); ++frame)
            Frames::Step();
        ASSERT_TRUE(holds());
    }

    void RunToTheEnd()
    {
        RunUntil([&] { return !endedAt.empty(); });
        Frames::Run(1);
    }

    void Demonstrate(int left, GameType type, int right)
    {
        player->Init(left, GetSteps(left, right, type), true, false, true);
    }

    /// Whether a fingertip lies against a bead, on the side from which it pushes it down (1) or up (-1).
    bool Pushes(const Hand* hand, const char* tip, int column, int bead, float direction) const
    {
        const AbacusKnuckle* knuckle = Bead(column, bead);
        const QVector3D away = Space::ToLocal(knuckle->Object(), hand->Object().Find(tip).Position()) / knuckle->offset;
        return std::abs(away.x()) < 0.7f && std::abs(away.y() + 0.55f * direction) < 0.3f && std::abs(away.z()) < 1.4f;
    }

    /// The forefinger has the upper bead, and the lower ones on their way down when it is free; else the thumb has.
    void ExpectFingersOnTheMovingBeads(const Hand* hand, int column, int from, int to) const
    {
        const bool movesFive = from / 5 != to / 5;
        if (movesFive) {
            EXPECT_TRUE(Pushes(hand, "IndexTip", column, 0, to > from ? 1 : -1));
        }
        if (to % 5 > from % 5) {
            EXPECT_TRUE(Pushes(hand, "ThumbTip", column, to % 5, -1));
        } else if (to % 5 < from % 5) {
            EXPECT_TRUE(Pushes(hand, movesFive ? "ThumbTip" : "IndexTip", column, to % 5 + 1, 1));
        }
    }

    AbacusAnimator* player = nullptr;
    std::vector<int> steps;
    std::vector<int> endedAt;
};

} // namespace

TEST_F(HandsTest, TheRightFingerStaysOnTheRightBeadInEveryMove)
{
    player->SetHandsActive(true);
    player->hands->Activate();
    for (Hand* hand : {player->hands->leftHand, player->hands->rightHand}) {
        std::set<QString> clips;
        for (int move = 0; move < 100; ++move) {
            const int from = move / 10;
            const int to = move % 10;
            const int column = move % abacus->RodCount();
            const int place = AbacusAnimationHelper::Pow(column);
            if (from == to)
                continue;
            Show(from * place);
            abacus->SetNumber(to * place);
            hand->ToActionMove(AbacusAnimationHelper::GetHandAction(from * place, {(to - from) * place, hand->isRight}),
                               0, false);
            Frames::Run(0.4);
            SCOPED_TRACE(testing::Message() << hand->currentStateName.toStdString() << ", " << from << " to " << to);
            EXPECT_EQ(Shown(), from * place);
            for (int frame = 0; frame < 10; ++frame, Frames::Step())
                ExpectFingersOnTheMovingBeads(hand, column, from, to);
            ASSERT_EQ(Shown(), to * place);
            clips.insert(hand->currentStateName);
        }
        EXPECT_EQ(clips.size(), 26U);
        EXPECT_EQ(
            hand->Object().GetComponent<Animator>()->Length(hand->isRight ? "r_hand_final_pose" : "l_hand_final_pose"),
            1);
    }
}

TEST_F(HandsTest, AMoveBegunBeforeTheLastHasEndedHasTheHandToItself)
{
    using AbacusAnimationHelper::GetHandAction;
    player->SetHandsActive(true);
    player->hands->Activate();
    Hand* hand = player->hands->rightHand;
    const Lifetime owner;
    int ends = 0;
    hand->Reset({owner, [&] { ++ends; }});
    abacus->SetNumber(3);
    hand->ToActionMove(GetHandAction(0, {3, true}), 0, true);
    Frames::Step(3);

    // Told while the first clip has yet to push its beads and end, the next move waits long after both were due.
    hand->ToActionMove(GetHandAction(0, {30, true}), 3, true);
    Frames::Run(2);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(hand->Column(), 1);

    // Nor does the end of the way back to rest end a move begun on the way.
    hand->ToStart();
    hand->ToActionMove(GetHandAction(0, {3, true}), 3, true);
    Frames::Run(2);
    EXPECT_EQ(hand->Column(), 0);
}

TEST_F(HandsTest, ADemonstrationSetsWorksShowsAndClears)
{
    Screenshot("classroom");
    Demonstrate(4, GameType::Plus, 7);
    RunUntil([&] { return steps.size() > 1; });
    EXPECT_THAT(steps, ElementsAre(4, -3, 10)) << "a complement and its carry start together";
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(Time::Scale(), player->animationTimeScale);

    RunUntil([&] { return !endedAt.empty(); });
    EXPECT_EQ(Renderer(Bead(1, 1)->Object()).Tint(), abacus->coloredMat);
    EXPECT_EQ(Time::Scale(), 1);
    Screenshot("hands-result");
    Frames::Run(1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(player->hands->rightHand->IsActive());

    Demonstrate(1, GameType::Plus, 1);
    Frames::Run(20);
    EXPECT_THAT(endedAt, ElementsAre(11)) << "one subscription, one report";
}

TEST_F(HandsTest, TheHandsNeverCrossInALongMultiplication)
{
    Demonstrate(9876, GameType::Multiply, 12);
    RunUntil([&] {
        const Hands& hands = *player->hands;
        EXPECT_TRUE(!hands.leftHand->animate || hands.leftHand->Column() > hands.rightHand->Column());
        return !endedAt.empty();
    });
    EXPECT_THAT(endedAt, ElementsAre(9876 * 12));
}

TEST_F(HandsTest, ASlideClearsWhatWasLeftButNotWhatIsSetAfterIt)
{
    player->Add(9'999'999, -1);
    RunUntil([&] { return Shown() == 9'999'999; });
    Frames::Run(3);
    Demonstrate(300, GameType::Plus, 100);
    RunToTheEnd();
    EXPECT_THAT(endedAt, ElementsAre(400));

    // A slow frame carries the fingertip past several rods at once.
    Show(9'999'999);
    player->SetHandsActive(true);
    player->hands->Activate();
    player->hands->rightHand->ToActionMove(
        AbacusAnimationHelper::GetHandAction(9'999'999, {.rightHand = true, .reset = true}), 0, false);
    for (int frame = 0; frame < 4; ++frame)
        FrameLoop::Step(0.25);
    Frames::Run(1);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(HandsTest, StoppingMidMoveLeavesNothingForTheNextDemonstration)
{
    Demonstrate(25, GameType::Plus, 38);
    RunUntil([&] { return !steps.empty(); });
    Frames::Step(5);
    player->Stop();
    Frames::Run(3);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Time::Scale(), 1);

    steps.clear();
    Show(10);
    player->AddNumbers({3, -1, 4}, true, false);
    RunToTheEnd();
    EXPECT_THAT(steps, ElementsAre(3, -1, 4));
    EXPECT_THAT(endedAt, ElementsAre(16));
}

TEST_F(HandsTest, ALessonMayPutTheFirstNumberOnWithoutTheHands)
{
    Lesson lesson;
    lesson.setFirst = true;
    Singleton<ILessonDemonstration>::SetInstance(&lesson);
    Edition::Current().switches.IS_SCHOOL_APP = true;
    for (const int first : {21, 0}) {
        steps.clear();
        Demonstrate(first, GameType::Plus, 3);
        RunUntil([&] { return Shown() == first + 3; });
        EXPECT_THAT(steps, ElementsAre(3));
        ILessonDemonstration::ChangedLesson();
        EXPECT_FALSE(player->stepsProcessingEnd.HasSubscribers());
        player->stepProcessing.Subscribe(player, [this](int number) { steps.push_back(number); });
    }
}

TEST_F(HandsTest, FilmsADemonstration)
{
    constexpr QSize Cell(640, 360);
    constexpr int Columns = 3;
    QImage strip(Cell.width() * Columns, Cell.height() * 3, QImage::Format_RGB32);
    QPainter painter(&strip);
    int cell = 0;

    // Each row is one move: the fingers touch, push, and lift.
    Demonstrate(48, GameType::Plus, 27);
    for (const size_t stepsTaken : {2U, 3U, 5U}) {
        RunUntil([&] { return steps.size() >= stepsTaken; });
        for (const double seconds : {0.53, 0.13, 0.3}) {
            Frames::Run(seconds);
            const QPoint corner(cell % Columns * Cell.width(), cell / Columns * Cell.height());
            if (IsRendered())
                painter.drawImage(corner, application.Window().grabWindow().scaled(Cell, {}, Qt::SmoothTransformation));
            ++cell;
        }
    }
    RunToTheEnd();
    EXPECT_THAT(steps, ElementsAre(40, 8, 20, -3, 10));
    EXPECT_THAT(endedAt, ElementsAre(75));
    if (IsRendered())
        Save(strip, "homework-hands");
}
