/*
 * Visits the classroom and checks its teacher, its exits, the hands on the abacus and the texts on
 * desk and caption. Two tests enter in the usual way, and the last one starts the school edition,
 * where a different exit is shown.
 */
#include "abacus/classroom/RoomController.h"
#include "abacus/steps/AbacusAnimationHelper.h"
#include "app/roles/ISchoolRoom.h"
#include "engine/world/Animator.h"
#include "tests/journeys/play/RoomVisit.h"

namespace {

class Classroom : public RoomVisit
{
protected:
    void GoToSchool()
    {
        Session::I()->LoadSchool(Mode::Default);
        ASSERT_TRUE(WaitFor("Classroom"));
        Run(0.7);
    }

    static QString TeachersClip() { return Find<Animator>("DedKelinta")->CurrentClip(); }
};

} // namespace

TEST_F(Classroom, TheGrandpaGreetsAndTheTapestryLeadsBack)
{
    Enter();
    GoToSchool();
    EXPECT_EQ(TeachersClip(), "Wave");
    Screenshot("classroom");
    for (const QSize screen : {QSize(1024, 768), QSize(1600, 720)}) {
        Resize(screen);
        Screenshot(QString("classroom-%1").arg(screen.width()));
    }

    Click("ExitSchool");
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Kelinta"; }));
}

TEST_F(Classroom, LeavingAnExamplePutsTheHandsAway)
{
    Enter();
    // Set before the room loads, because the teacher's clip is checked soon after arrival: "Idle"
    // here, "Wave" with animation on.
    Session::SetShowAnimation(false);
    GoToSchool();
    EXPECT_EQ(TeachersClip(), "Idle");
    LookFrom(SceneCameraPlace::Settings);
    Screenshot("classroom-board");

    AR::AbacusAnimator* player = AR::RoomController::I()->abacusAnimator;
    // The steps take 9 from 64, so the hands are done when the number reaches 55. Both calls must
    // get the same starting number.
    player->Init(64, AR::AbacusAnimationHelper::GetSteps(64, 9, GameType::Minus), true, false, true);
    ASSERT_TRUE(RunUntil([&] { return player->currentNumber == 55; }));
    Run(0.7);
    Screenshot("classroom-hands");
    AR::RoomController::I()->ExitExampleRoutine();
    EXPECT_FALSE(IsShown("RightHand"));
    // Leaving also sets the abacus back to zero, though it stood at 55.
    EXPECT_EQ(player->abacusController->currentNumber, 0);
}

TEST_F(Classroom, WithLessonsTheDeskNamesTheLesson)
{
    Start(Editions::School());
    Run(1);
    GoToSchool();
    EXPECT_TRUE(IsShown("ExitTapestry") && !IsShown("ExitSchool"));
    AR::RoomController::I()->SetDeskText("Friends of ten");
    EXPECT_EQ(TextOf("DeskText"), "Friends of ten");
    Screenshot("classroom-lesson");

    LookFrom(SceneCameraPlace::GameSelection);
    Find<AbacusController>("Abacus")->SetNumberString("12 + 7 - 5 + 30");
    Screenshot("classroom-caption");
}
