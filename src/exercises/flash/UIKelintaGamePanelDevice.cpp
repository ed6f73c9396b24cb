/*
 * Keeps a flash round in step with a connected device. StartDeviceGame subscribes to the device's
 * digits and buttons. The waits for its simulator, for a step and for an answer run through
 * WithDevice, which gives up when the device disconnects and leaves the outcome in _followsDevice
 * for its callers. SubmitToDevice shows a hint after a wrong answer and schedules the end of the
 * device's game, and EsClear drops the subscriptions.
 */
#include "exercises/flash/UIKelintaGamePanel.h"

#include "device/EKManager.h"
#include "device/games/TestGameHelper.h"
#include "device/games/TestStepGameManager.h"
#include "engine/core/Time.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"

namespace {

/// The device is not to time the last step out: the answer is judged here.
constexpr quint16 NoTimeout = 65535;
/// How long the device goes on showing its verdict.
constexpr float EndGameDelay = 1;

} // namespace

Routine UIKelintaGamePanel::StartDeviceGame()
{
    // After a skipped reaction, the last exercise's end is still to come, and would end this one.
    if (_endingDeviceGame) {
        _endingDeviceGame.Stop();
        TestStepGameManager::EndGame();
    }
    // Dropping the old subscriptions first keeps a second start from handling the same digit or
    // button twice.
    EsClear();
    EKManager::I()->OnDigitsChanged.Subscribe(this, [this](EKelinta&, int value) { OnDigitsChanged(value); });
    EKManager::I()->OnButtonPressed.Subscribe(this, [this](EKelinta&, int) { OnButtonPressed(); });

    co_await WithDevice(
        TestGameHelper::StartAndWaitSimulator(reusableArgs.sequence, !mind, inline_, reusableArgs.delay, true));
    if (_followsDevice)
        co_await Seconds(TestStepGameManager::GetLedFirstDelay());
}

Routine UIKelintaGamePanel::WithDevice(Routine wait)
{
    _deviceWait = StartRoutine(std::move(wait));
    // Two things end this loop: the inner routine finishes, or the selected device disconnects. In
    // the second case the routine is still running, so it has to be stopped below.
    co_await While([&] { return _deviceWait && EKManager::IsSelectedConnected(); });
    _deviceWait.Stop();
    _followsDevice = EKManager::IsSelectedConnected();
    // Without a device no digits come to close an open window, so it is closed here.
    if (!_followsDevice && TestGameHelper::CheckNulifyWindow())
        TestGameHelper::NullifyWindowTurn(false);
}

Routine UIKelintaGamePanel::MoveDeviceTo(int step, bool isLast)
{
    if (isLast)
        TestStepGameManager::SetTimeoutMatch(NoTimeout);
    co_await WithDevice(TestGameHelper::WaitStep(step));
}

// Waits on the running total with one time budget for the whole line. For 3, -1, 4 the awaited
// totals are 3, 2 and 6. With 5 seconds in all and 2 spent on the first, 3 remain for the rest.
Routine UIKelintaGamePanel::FollowLine(float totalDelay)
{
    if (mind) {
        co_await WithDevice(WaitInMind(totalDelay));
        co_return;
    }
    const std::vector<int> sequence = reusableArgs.sequence;
    const double start = Time::Real();
    qint64 sum = 0;
    for (size_t i = 0; i < sequence.size() && _followsDevice; ++i) {
        sum += sequence[i];
        const float timeLeft = totalDelay - float(Time::Real() - start);
        // Once the time is used up, the remaining totals are not awaited but marked as hinted.
        if (timeLeft > 0)
            co_await WithDevice(TestGameHelper::WaitAnswer(int(sum), timeLeft, i + 1 == sequence.size(), false, false));
        else
            TestStepGameManager::SetWasHint(true);
    }
}

Routine UIKelintaGamePanel::WaitSimulator(int result, float customDelay, bool isLast)
{
    return WithDevice(mind ? WaitInMind(reusableArgs.delay)
                           : TestGameHelper::WaitAnswer(result, customDelay, isLast, true, false));
}

Routine UIKelintaGamePanel::WaitInMind(float seconds)
{
    const auto isPaused = [] {
        return TestGameHelper::CheckNulifyWindow() || TestStepGameManager::CurrentValue() != 0;
    };
    // Time spent paused is not charged. With 4 seconds and a pause after 1.5, 2.5 are left, and
    // the clock is read anew when the pause ends.
    for (float left = seconds;;) {
        const double start = Time::Real();
        co_await Until([&] { return isPaused() || Time::Real() - start >= left; });
        if (!isPaused())
            co_return;
        left -= float(Time::Real() - start);
        DebugEx::Log("_currentDelay: " + Numbers::ToText(left));
        co_await While(isPaused);
        DebugEx::Log("_currentDelay: " + Numbers::ToText(left));
    }
}

void UIKelintaGamePanel::OnDigitsChanged(int value) const
{
    // With the numpad open, the device types the answer. Otherwise, in a mind game, a value other
    // than 0 opens the nullify window and a return to 0 closes it.
    if (reusableArgs.numpadInput->MyObject().IsActive()) {
        if (answerInput)
            answerInput->SetText(QString::number(value));
    } else if (mind && gameActive && value != 0) {
        TestGameHelper::SetNullifyWindowText(0);
        TestGameHelper::NullifyWindowTurn(true);
    } else if (mind && gameActive && TestGameHelper::CheckNulifyWindow()) {
        TestGameHelper::NullifyWindowTurn(false);
    }
}

void UIKelintaGamePanel::SubmitToDevice()
{
    if (_submitted != nextCorrectAnswer)
        TestStepGameManager::ShowHint();
    // The handle is kept so that StartDeviceGame can cancel the delayed call and end the old game
    // at once.
    _endingDeviceGame = PersistentHost()->Invoke(&TestStepGameManager::EndGame, EndGameDelay);
    if (auto* devices = EKManager::I())
        devices->OnDigitsChanged.Unsubscribe(this);
}

void UIKelintaGamePanel::EsClear()
{
    if (auto* devices = EKManager::I()) {
        devices->OnDigitsChanged.Unsubscribe(this);
        devices->OnButtonPressed.Unsubscribe(this);
    }
}
