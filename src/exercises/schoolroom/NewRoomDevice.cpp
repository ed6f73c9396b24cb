/*
 * Follows the pupil's beads on the electronic abacus while a homework sequence plays.
 * FlashNumbersOnDevice shows each number and hands over to one of three waits: for clear beads in
 * the mind, for every running total of a line, or for the total after one number. The last two
 * write the outcome into _currentSeq's operations, and FollowStep also shifts time between them
 * through ApplyBonusTime. The two handlers at the end take the device's own events: digits become
 * the answer or raise a window, and the button submits.
 */
#include "exercises/schoolroom/NewRoomController.h"

#include "abacus/model/AbacusController.h"
#include "app/AppSettings.h"
#include "device/games/GameStep.h"
#include "device/games/TestGameHelper.h"
#include "device/games/TestStepGameManager.h"
#include "device/monitor/EKMonitor.h"
#include "engine/core/Time.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"

namespace School {

namespace {

/// The device then waits for the pupil instead of going on by itself.
constexpr quint16 NoMatchTimeout = 0xFFFF;

} // namespace

Task<bool> NewRoomController::FlashNumbersOnDevice()
{
    const bool mind = !Eabacus();
    const int length = Inline() ? 1 : int(_currentSeq->operations.size());
    for (int i = 0; i < length; ++i) {
        if (!mind) {
            // Must be set before the last step is awaited: of five numbers at i = 4, of a one-line
            // sequence at i = 0.
            if (i == length - 1)
                TestStepGameManager::SetTimeoutMatch(NoMatchTimeout);
            co_await TestGameHelper::WaitStep(i);
        }
        ShowNumber(i, AppSettings::correctedTime);

        if (mind) {
            co_await WaitWhileBeadsAreClear();
        } else if (Inline()) {
            co_await FollowLine();
        } else if (_currentSeq->operations[i].time >= 1) {
            co_await FollowStep(i);
        } else {
            // ApplyBonusTime can take a later number's time down to 0. Such a number and all after
            // it count as wrong, and playing ends early.
            FailFrom(i);
            co_return false;
        }
    }

    if (mind && !Inline()) {
        TestGameHelper::NullifyWindowTurn(false);
        co_await TestGameHelper::WaitStep(0);
    }
    co_return true;
}

/// In the mind, a number's time passes only while the pupil leaves the beads alone.
Routine NewRoomController::WaitWhileBeadsAreClear()
{
    double since = Time::Now();
    for (bool paused = false; paused || Time::Now() - since < _currentDelay;) {
        co_await NextFrame();
        const bool touched = TestGameHelper::CheckNulifyWindow() || TestStepGameManager::CurrentValue() != 0;
        if (touched == paused)
            continue;

        _pauseTimer = paused = touched;
        // Only the time left is carried over. With 3 seconds, beads touched after 1 leave 2, which
        // start to run once the beads are clear.
        if (paused)
            _currentDelay -= float(Time::Now() - since);
        since = Time::Now();
        DebugEx::Log("_currentDelay: " + Numbers::ToText(_currentDelay));
    }
}

/// The pupil sets every running total of a sequence that is shown as one line, within the time of the whole.
Routine NewRoomController::FollowLine()
{
    const int last = int(_currentSeq->operations.size()) - 1;
    const double start = Time::Now();
    int total = 0;
    for (int j = 0; j <= last; ++j) {
        // All totals share one allowance: with 10 seconds, a first total that takes 4 leaves 6 for
        // the rest.
        const float left = _currentDelay - float(Time::Now() - start);
        if (left <= 0) {
            if (TestStepGameManager::GetCurrentStepIndex() != last)
                co_await TestGameHelper::WaitStep(last);
            TestStepGameManager::SetWasHint(true);
            FailFrom(j);
            co_return;
        }

        total += _currentSeq->operations[j].GetNumber();
        co_await TestGameHelper::WaitStep(j);
        co_await TestGameHelper::WaitAnswer(total, left, j == last, false, false);
        const GameStep* step = TestStepGameManager::GetStep(j);
        _currentSeq->operations[j].correct = step && step->correct;
    }
}

Routine NewRoomController::FollowStep(int index)
{
    const float allowed = AppSettings::GetWithBonusTime(_currentDelay);
    const bool isLast = index + 1 == std::ssize(_currentSeq->operations);
    co_await TestGameHelper::WaitAnswer(_result, allowed, isLast, false, true);

    GameStep* step = TestStepGameManager::GetStep(index);
    // In milliseconds. A step that stays wrong is charged the full time, so 3.5 seconds allowed
    // give 3500.
    auto answerTime = qint64(allowed * 1000);
    if (step && step->correct) {
        answerTime = step->correctTime;
    } else if (step && TestStepGameManager::CurrentValue() == _result) {
        // The beads were heard of before the device's verdict on them.
        step->correct = true;
        // Beads that were right before the device began to wait took no time, as the device's own record says.
        const bool wasAwaited = step->startStepTime != 0;
        answerTime = wasAwaited ? Time::Calendar().toMSecsSinceEpoch() - qint64(step->startStepTime) : 0;
    }

    Operation& operation = _currentSeq->operations[index];
    operation.correct = step && step->correct;
    if (!operation.correct)
        TestStepGameManager::SetWasHint(true);
    const auto longest = qint64(AppSettings::GetWithBonusTime(float(operation.time)));
    // Kept between 0 and the longest time, since a difference of two clock readings may fall
    // outside.
    operation.answerTime = int(std::clamp<qint64>(answerTime, 0, longest));
    ApplyBonusTime(*_currentSeq, index);
    if (const auto* monitor = EKMonitor::I())
        monitor->ScreenLog(_currentSeq->operations);
}

void NewRoomController::FailFrom(int index)
{
    for (size_t i = index; i < _currentSeq->operations.size(); ++i)
        _currentSeq->operations[i].correct = false;
}

// A gain is at most the step's own time and goes wholly to the last number. A loss is at most the
// bonusTime share and is taken from the end backwards: with 1000 ms lost, a last number of 600 ms
// drops to 0, and the one before it gives the other 400. The step itself and those before it keep
// their times.
void NewRoomController::ApplyBonusTime(GameSequence& seq, int index)
{
    const int last = int(seq.operations.size()) - 1;
    if (index >= last)
        return;

    const Operation& played = seq.operations[index];
    const int mostLost = int(AppSettings::bonusTime * float(played.time));
    int saved = std::min(std::max(played.time - played.answerTime, -mostLost), played.time);
    for (int i = last; i > index && saved != 0; --i) {
        const int time = seq.operations[i].time + saved;
        seq.operations[i].time = std::max(time, 0);
        saved = std::min(time, 0);
    }
}

void NewRoomController::OnDigitsChanged(EKelinta& /*device*/, int value)
{
    if (mode != Mode::Homework || submitPressed)
        return;

    if (inputActive) {
        SetCurrentNumber(value, true);
        if (IsBeadInput())
            abacus->AnimateNumber(value);
    } else if (!IsMult() && !Eabacus()) {
        // In the mind the beads must be clear. The window raised here is what
        // WaitWhileBeadsAreClear checks to hold the number's time.
        if (value != 0) {
            TestGameHelper::SetNullifyWindowText(0);
            TestGameHelper::NullifyWindowTurn(true);
        } else if (TestGameHelper::CheckNulifyWindow()) {
            TestGameHelper::NullifyWindowTurn(false);
        }
    }
}

void NewRoomController::OnButtonPressed(EKelinta& /*device*/, int /*count*/)
{
    // The device's button counts only while the submit button on the screen is active.
    if (mode == Mode::Homework && submitButton.IsActive())
        OnSubmit();
}

} // namespace School
