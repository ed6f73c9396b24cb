/*
 * Measures the running game through whole journeys: the frame times of three scenes, how far a
 * long sequence strays from its schedule, and how much memory grows over many rounds. The journey
 * drives the application, while the stopwatch beneath it records a time for each step.
 */
#include "app/roles/ISchoolRoom.h"
#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "exercises/settings/GameSettings.h"
#include "net/topics/KelintaUtility.h"
#include "tests/bench/Stopwatch.h"
#include "tests/support/GameJourney.h"

class Game : public Stopwatch<GameJourney>
{
protected:
    // The sequence has to be served before the game starts. The last entry of the speed table is
    // chosen.
    void StartFastest(const std::vector<int>& numbers)
    {
        ServeSequence(numbers);
        Chosen().UpdateSpeed(int(KelintaUtility::speedArray.size()) - 1);
        StartFlashGame();
    }

    void PlayRound()
    {
        StartFastest({2, 1, 4});
        // The answer is the sum of the served numbers, 2 + 1 + 4.
        Answer(7);
        AwaitMenu();
    }

    void AwaitScene()
    {
        ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoading(); }));
        Step(3);
    }
};

TEST_F(Game, Frames)
{
    EnterAs(Demo::Advanced);
    ReportFrames("frame-room", [&] {
        OpenGame(GameType::PlusMinus);
        PlayRound();
    });

    Session::I()->LoadSchool(Mode::Default);
    AwaitScene();
    ReportFrames("frame-classroom", [&] { Run(5); });

    Session::I()->LoadGameScene();
    AwaitScene();
    Click("CancelHomework");
    AwaitCamera();
    OpenGame(GameType::Map);
    AwaitScene();
    ReportFrames("frame-map", [&] { Run(5); });
}

TEST_F(Game, Drift)
{
    constexpr int count = 200;
    draws = false;
    EnterAsGuest();
    OpenGame(GameType::PlusMinus);
    StartFastest(std::vector(count, 11));

    ASSERT_TRUE(RunUntil([] { return TextOf("AnswerBoard/Number") == "+11"; }));
    const double first = Time::Now();
    ASSERT_TRUE(RunUntil([] { return TextOf("AnswerBoard/Number") == "="; }, 120));
    // 200 numbers at 0.3 seconds each should take 60 seconds; the deviation is reported in frames.
    Measure::Report("drift", std::abs(Time::Now() - first - count * 0.3) / Frames::Length);
}

TEST_F(Game, Endurance)
{
    // Only some frames are drawn: enough for each scene to reach the renderer and to leave it again.
    const auto look = [this] { Measure::Draw(Window()); };
    draws = false;
    EnterAsGuest();
    double atTenth = 0;
    for (int round = 1; round <= 200; ++round) {
        // Reloads the scene before rounds 1, 5, 9 and so on, so that leaving and entering it is
        // part of the load.
        if (round % 4 == 1) {
            Session::I()->LoadGameScene();
            AwaitScene();
            AwaitCamera();
            OpenGame(GameType::PlusMinus);
        }
        PlayRound();
        look();
        // The samples and the recorded requests pile up with each round and would otherwise be
        // measured as growth of the game.
        frames.clear();
        School().ForgetRequests();
        // The baseline is taken after ten rounds, when first-time loading is behind. Growing from
        // 200 to 210 megabytes gives 5 percent.
        if (round == 10)
            atTenth = Measure::Megabytes("VmRSS");
    }
    Measure::Report("growth", (Measure::Megabytes("VmRSS") / atTenth - 1) * 100);
}
