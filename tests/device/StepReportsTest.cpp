#include "device/EKManager.h"
#include "device/games/TestStepGame.h"
#include "device/link/EKelinta.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "foundation/store/QuorApp.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

using enum TestStepState;

namespace {

/// The application's clock, in Unix milliseconds, while the device reports.
constexpr quint64 Now = 1'800'000'000'000;

struct Report
{
    int step;
    TestStepState state;
    /// The device's match time, in milliseconds after `Now`.
    int matchTime = 0;
};

struct Answer
{
    const char* what;
    std::vector<Report> reports;
    int step;
    int correctTime;
};

/// Step games of links that no device ever answers: the test speaks for the device.
class StepReports : public testing::Test
{
protected:
    ~StepReports() override
    {
        Lifecycle::DestroyNow(devices.Get());
        QuorApp::Close();
    }

    /// A two-step game that the device has taken, at `Now`.
    std::shared_ptr<EKelinta> NewGame()
    {
        auto link = std::make_shared<EKelinta>("AA:BB:CC:DD:EE:FF", "ws://127.0.0.1:1/", *manager);
        link->Raise(&IEKEvents::OnTestFlagChanged, TestFlags::GM_WAIT);
        link->testStepGame->StartGame(
            {{.tgtNumber = 3, .time = 5000}, {.tgtNumber = 7, .time = 5000, .isLastStep = true}}, 7, false, false,
            false);
        Frames::Step();
        Time::SetCalendar(QDateTime::fromMSecsSinceEpoch(Now));
        return link;
    }

    static void Tell(EKelinta& link, const Report& report)
    {
        MsgStatusResponse reply;
        reply.appMsg.testHash = 7;
        reply.appMsg.step = quint8(report.step);
        reply.appMsg.state = report.state;
        reply.appMsg.matchTime = Now + report.matchTime;
        link.Raise(&IEKEvents::OnStatusStep, reply);
    }

    SceneObject devices = SceneObject::Create("Devices");
    EKManager* manager = devices.AddComponent<EKManager>();
};

} // namespace

// The time of an answer counts from when the device began to wait for it. A step that the beads answered before
// the device waited was answered at once, and its time must not count from the start of the clock.
TEST_F(StepReports, AnAnswerTakesTheTimeSinceTheDeviceBeganToWait)
{
    const std::vector<Answer> answers{
        {"waited for", {{0, WaitStartTime}, {0, WaitUserInput}, {0, CorrectAnswer, 1200}}, 0, 1200},
        {"on the beads before the first step began", {{0, WaitStartTime}, {0, CorrectAnswer, 300}}, 0, 0},
        {"on the beads when the device moved on",
         {{0, WaitStartTime}, {0, WaitUserInput}, {0, HintShow, 400}, {1, CorrectAnswer, 900}},
         1,
         0},
    };
    for (const Answer& answer : answers) {
        const auto link = NewGame();
        for (const Report& report : answer.reports)
            Tell(*link, report);
        const GameStep* step = link->testStepGame->GetStep(answer.step);
        ASSERT_TRUE(step) << answer.what;
        EXPECT_TRUE(step->correct) << answer.what;
        EXPECT_EQ(step->correctMatchTime, Now + answer.reports.back().matchTime) << answer.what;
        EXPECT_EQ(step->correctTime, answer.correctTime) << answer.what;
    }
}
