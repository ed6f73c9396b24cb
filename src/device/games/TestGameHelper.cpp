/*
 * Starts step games through TestStepGameManager and suspends the caller until the device has
 * caught up. A start hands over the steps and then polls for readiness; homework waits for cleared
 * beads beforehand, and the single simulator start does so on request. Once a game is ready,
 * WaitStep or WaitSteps moves it to a step and starts the timer, and WaitAnswer then watches the
 * beads. The window that asks for a number is reached through role singletons, which may be
 * absent.
 */
#include "device/games/TestGameHelper.h"

#include "app/roles/IPanelSwitcher.h"
#include "device/EKManager.h"
#include "device/games/TestStepGame.h"
#include "device/games/TestStepGameManager.h"
#include "device/roles/DeviceRoles.h"
#include "engine/core/Time.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"

namespace {

// The least pause in seconds after an answer when WaitAnswer has to wait out its time, kept even
// if that time has already run out.
constexpr float ShortestDelay = 0.3f;

// Both marks are shared by the whole process, so the timing lines cover one measurement at a time:
// SaveGmStepStartTimer sets the first and ShowGmStepTimer the second, before
// ShowWaitUserInputTimer reads both.
double stepStartTimer = 0.0;
double stepTimer = 0.0;

QString SecondsSince(double start)
{
    return Numbers::ToText(static_cast<float>(Time::Real() - start));
}

Routine StartAndWait(GameSequence sequence, bool eabacus, bool isInline, bool isMult, bool showHints)
{
    co_await TestGameHelper::WaitZeroNumber();
    TestStepGameManager::StartHomework(sequence, eabacus, isInline, isMult, showHints);
    co_await Until(&TestStepGameManager::CheckReadyState);
}

} // namespace

Routine TestGameHelper::StartAndWaitSimulator(std::vector<int> sequence, bool eabacus, bool isInline, float delay,
                                              bool needZeroPopup)
{
    if (needZeroPopup)
        co_await WaitZeroNumber();
    TestStepGameManager::StartSimulators(sequence, delay, eabacus, isInline, false, false);
    co_await Until(&TestStepGameManager::CheckReadyState);
}

Routine TestGameHelper::StartAndWaitSimulators(QStringList macs, std::vector<int> sequence, bool eabacus, bool isInline,
                                               float delay, bool showHints, bool rawSeq)
{
    TestStepGameManager::StartSimulators(sequence, delay, eabacus, isInline, showHints, rawSeq);
    // The lambda refers to macs, which outlives the suspensions because a by-value parameter lives
    // in the coroutine's frame. If no device matches, CheckReadyStates is true at once and the
    // wait ends.
    co_await Until([&] { return TestStepGameManager::CheckReadyStates(macs); });
}

Routine TestGameHelper::StartAndWaitHomework(GameSequence sequence, bool eabacus, bool isInline, bool showHints)
{
    return StartAndWait(std::move(sequence), eabacus, isInline, false, showHints);
}

Routine TestGameHelper::StartAndWaitMultHomework(GameSequence sequence, bool eabacus, bool isInline, bool showHints)
{
    return StartAndWait(std::move(sequence), eabacus, isInline, true, showHints);
}

Routine TestGameHelper::StartOtherGame(int correctN, float delay, bool needZeroPopup, Action callback)
{
    const std::vector<int> answer{correctN};
    co_await StartAndWaitSimulator(answer, false, true, delay, needZeroPopup);
    callback();
}

Routine TestGameHelper::StartOtherGames(QStringList macs, std::vector<int> sequence, bool eabacus, float delay,
                                        Action callback, bool showHints, bool rawSeq)
{
    co_await StartAndWaitSimulators(macs, sequence, eabacus, true, delay, showHints, rawSeq);
    callback();
}

Routine TestGameHelper::WaitZeroNumber()
{
    // Beads that are already clear skip the request, but the window is still closed below.
    if (EKManager::GetLastDigits() != 0) {
        SetNullifyWindowText(0);
        NullifyWindowTurn(true);
        co_await Until([] { return EKManager::GetLastDigits() == 0; });
    }
    NullifyWindowTurn(false);
}

Routine TestGameHelper::WaitStep(int index)
{
    // The condition also makes the request: ChangeStepSimulator asks for the step whenever the
    // device is not there yet. The timer starts after arrival, so the time for getting there does
    // not count against the student.
    co_await Until([&] { return TestStepGameManager::ChangeStepSimulator(index); });
    StartTimer();
}

Routine TestGameHelper::WaitSteps(int index)
{
    co_await Until([&] { return TestStepGameManager::ChangeStepSimulators(index); });
    TestStepGameManager::ApplyToSelectedGames(&TestStepGame::StartTimer);
}

Routine TestGameHelper::WaitAnswer(int correctAnswer, float time, bool isEnd, bool needDelay, bool disableTimer)
{
    const double start = Time::Real();
    // isEnd outweighs both flags. With isEnd false and needDelay true, only the right number or a
    // hint ends the wait, however long it takes.
    const bool mayTimeOut = isEnd || !(disableTimer || needDelay);
    co_await Until([&] {
        return TestStepGameManager::CurrentValue() == correctAnswer ||
               TestStepGameManager::CheckState(TestStepState::HintShow) || (mayTimeOut && Time::Real() - start >= time);
    });
    // With a time of 2, an answer after 0.5 s is followed by another 1.5 s, and one after 1.9 s by
    // 0.3 s instead of 0.1 s.
    if (needDelay)
        co_await Seconds(std::max(ShortestDelay, time - static_cast<float>(Time::Real() - start)));
}

void TestGameHelper::SetNullifyWindowText(int number)
{
    if (auto* panel = Singleton<IDeviceWindows>::I())
        panel->SetNullifyNumber(number);
    else
        DebugEx::Log(QString("Ожидаем ввода: %1").arg(number));
}

void TestGameHelper::NullifyWindowTurn(bool value)
{
    DebugEx::Log(QString("NullifyWindowTurn: ") + (value ? "True" : "False"));
    if (auto* switcher = Singleton<IPanelSwitcher>::I())
        switcher->GoLessonPanel();
    auto* panel = Singleton<IDeviceWindows>::I();
    if (panel && value)
        panel->OpenNullifyWindow();
    else if (panel)
        panel->CloseNulifyWindow(false);
}

bool TestGameHelper::CheckNulifyWindow()
{
    const auto* panel = Singleton<IDeviceWindows>::I();
    return panel && panel->CheckNulifyWindow();
}

void TestGameHelper::StartTimer()
{
    if (TestStepGame* game = TestStepGameManager::GetTestGame())
        game->StartTimer();
}

void TestGameHelper::SaveGmStepStartTimer()
{
    stepStartTimer = Time::Real();
}

void TestGameHelper::ShowGmStepTimer()
{
    TestStepGame::Log("GM_STEP_START -> GM_STEP time:" + SecondsSince(stepStartTimer) + " s.");
    stepTimer = Time::Real();
}

void TestGameHelper::ShowWaitUserInputTimer()
{
    TestStepGame::Log("GM_STEP -> WaitUserInput time:" + SecondsSince(stepTimer) + " s.");
    TestStepGame::Log("GM_STEP_START -> WaitUserInput time:" + SecondsSince(stepStartTimer));
}
