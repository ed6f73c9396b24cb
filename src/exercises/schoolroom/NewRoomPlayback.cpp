/*
 * Plays one exercise in the school room, from fetching the sequence to opening the answer.
 * ShowNextSequence clears the room and gets a sequence, given or from the homework; SequenceLoaded
 * checks it and starts a routine, which counts down and then either asks for a product or flashes
 * the numbers. Without a usable sequence, IsNullSeq starts the round again after a delay. The
 * steps share _currentSeq, _result and the timer flags, so the sequence must be stored before a
 * number is shown.
 */
#include "exercises/schoolroom/NewRoomController.h"

#include "abacus/model/AbacusController.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/games/TestGameHelper.h"
#include "device/games/TestStepGameManager.h"
#include "exercises/board/BoardController.h"
#include "exercises/dictation/AudioController.h"
#include "foundation/log/DebugEx.h"
#include "net/api/HomeworkApi.h"
#include "net/testing/HomeworkApiTest.h"
#include "net/testing/TestHelper.h"

namespace School {

namespace {

// Seconds between an unusable sequence and the next request.
constexpr float RetryDelay = 3;
/// The board is blank for this long between two equal numbers, so that they are seen as two.
constexpr float TwinGap = 0.5f;

} // namespace

// With neither a given sequence nor a current homework, the room is only cleared and no routine
// starts.
void NewRoomController::ShowNextSequence(std::optional<GameSequence> seq)
{
    if (EKManager::IsSelectedConnected())
        TestStepGameManager::EndGame();
    if (!IsMult())
        ShowInput(false);

    // Kept for IsNullSeq, whose retry passes it in again: a replay is retried as a replay, and an
    // empty request asks the homework once more.
    _requestedSeq = std::move(seq);
    if (boardCtrl)
        boardCtrl->ResetColor();
    SetDisplayString({}, false);
    abacus->ResetAbacus();
    abacus->SetSeqTimer(0);
    submitButton.SetActive(false);
    _timer = 0;
    _startTimer = false;
    // Holds the clock until ReadySteadyGo has finished the countdown.
    _pauseTimer = true;

    if (_requestedSeq) {
        abacus->SetRepeat(true);
        SequenceLoaded(_requestedSeq, true);
    } else if (HomeworkApi::currentHomework) {
        _needAnotherTry = true;
        const auto onReply = [this](std::optional<GameSequence> reply) { SequenceLoaded(std::move(reply), false); };
        HomeworkApi::currentHomework->GetSequance({_visit, onReply});
    }
}

void NewRoomController::SequenceLoaded(std::optional<GameSequence> sequence, bool repeat)
{
    // A test sequence replaces the loaded one only for a fresh exercise without multiplication
    // outside a lesson, when there is no session or test mode is on.
    if (!repeat && !IsMult() && mode != Mode::Lesson && (!Session::I() || TestHelper::IsTestMode()))
        sequence = HomeworkApiTest::GetTestSeq();
    if (IsNullSeq(sequence))
        return;

    sequence->InitStartTime(repeat);
    DebugEx::Log(QString("Result: %1").arg(sequence->GetResult()), {}, true);
    // ShowNumber adds to this total, so it must be zero before the routine starts.
    _result = 0;
    StartRoutine(mode == Mode::Lesson ? ReadySteadyGoLesson(*sequence) : ReadySteadyGo(*sequence));
}

// More than a check: it also switches the offline panel on or off, counts failures in a row and
// schedules the retry. After a good sequence, two bad ones log 1 and 2, and the next good one sets
// the count back to 0.
bool NewRoomController::IsNullSeq(const std::optional<GameSequence>& sequence)
{
    const bool missing = !sequence || sequence->operations.empty();
    if (auto* panels = Singleton<IPanelSwitcher>::I()) {
        panels->GoOfflinePanel(missing);
        if (missing)
            panels->ExplainOffline("error_request");
    }
    if (!missing) {
        getSeqErrorCount = 0;
        return false;
    }

    DebugEx::LogError(QString("CurrentSequenceResponse or operations == null, Errors: %1").arg(++getSeqErrorCount));
    Invoke([this] { ShowNextSequence(_requestedSeq); }, RetryDelay);
    return true;
}

// The sequence is taken by value because the routine goes on after SequenceLoaded has returned and
// its local copy is gone.
Routine NewRoomController::ReadySteadyGo(GameSequence newSequence)
{
    resultSaved = true;
    submitPressed = false;
    // The link is read once, so the whole round keeps to one way of playing even if the device
    // connects or drops out midway.
    const bool onDevice = lastHomeworkConnected = EKManager::IsSelectedConnected();
    // The flag outlives the link, and would spoil every answer after a disconnect.
    TestStepGameManager::ResetWasHints();

    float delay = 0;
    if (onDevice) {
        if (IsMult())
            co_await TestGameHelper::StartAndWaitMultHomework(newSequence, true, Inline(), false);
        else
            co_await TestGameHelper::StartAndWaitHomework(newSequence, Eabacus(), Inline(), Eabacus());
        delay = TestStepGameManager::GetLedFirstDelay();
    }

    FeedbackButton().SetActive(false);
    // Goes before the copy into _currentSeq, since the operations are passed by a reference that
    // lets them be changed.
    PrepareDictation(newSequence.operations);
    _currentSeq = newSequence;
    if (IsMult())
        ShowInput(true);

    co_await CountDown(onDevice, delay);
    _pauseTimer = false;
    _startSeqTimer = _allTimer;

    if (IsMult()) {
        co_await AskProduct(onDevice);
    } else if (onDevice) {
        const bool inTime = co_await FlashNumbersOnDevice();
        // Opening the answer reads the device's value first, so when time has run out, that value
        // is in place before OnSubmit.
        OpenAnswer(true);
        if (!inTime)
            OnSubmit();
    } else {
        co_await FlashNumbers();
        OpenAnswer(false);
    }
}

// Without a homework, a default one supplies the base, and the start number is 0. An inline
// exercise skips the sound check, as ShowNumber speaks no items for it.
void NewRoomController::PrepareDictation(std::vector<Operation>& operations) const
{
    const Homework homework = HomeworkApi::currentHomework.value_or(Homework());
    const int startNumber = homework.start_number.value_or(0);
    AudioController& audio = *AudioController::I();
    const bool needFix = !Inline() && audio.CheckNeedSound(operations, homework.base, startNumber);
    audio.CreateAudioArray(operations, needFix, homework.base, startNumber);
}

// Without a device this takes 0.5 + 1 + 1 = 2.5 seconds, and the long beep sounds as the exercise
// begins. With one it takes the LED delay plus 4 seconds, the last 2 of them after the long beep.
Routine NewRoomController::CountDown(bool onDevice, float delay)
{
    co_await Seconds(onDevice ? delay : 0.5f);
    AudioController::I()->PlayShortBeep();
    co_await Seconds(1);
    if (!onDevice)
        abacus->ResetAbacus();
    AudioController::I()->PlayShortBeep();
    co_await Seconds(1);
    if (onDevice) {
        AudioController::I()->PlayLongBeepES();
        co_await Seconds(2);
    } else {
        AudioController::I()->PlayLongBeep();
    }
}

Routine NewRoomController::AskProduct(bool onDevice)
{
    // Read before the wait: signing out drops the homework while the room is still there.
    const auto answerTime = float(HomeworkApi::currentHomework->multTime());
    _result = _currentSeq->GetResult();
    if (onDevice)
        co_await TestGameHelper::WaitStep(0);

    abacus->AnimateNumber(_currentSeq->GetMultNumber());
    abacus->SetNumberString(QString("x %1").arg(_currentSeq->GetMultTwoNumber()));
    ShowNumpad(true);
    StartTimer(answerTime);
    submitButton.SetActive(true);
    if (onDevice)
        SetCurrentNumber(TestStepGameManager::CurrentValue(), true);
}

// An inline exercise is one pass that shows the whole line. Otherwise 5, 5, 3 gets a blank between
// the two fives and none before the 3.
Routine NewRoomController::FlashNumbers()
{
    const std::vector<Operation> operations = _currentSeq->operations;
    const int length = Inline() ? 1 : int(operations.size());
    for (int i = 0; i < length; ++i) {
        if (i > 0 && operations[i].GetNumber() == operations[i - 1].GetNumber()) {
            SetDisplayString({}, true);
            co_await Seconds(TwinGap);
        }
        // Sets _currentDelay, which the wait below relies on.
        ShowNumber(i, 0);
        co_await Seconds(_currentDelay);
    }
}

// Keeps _result as the running total of what has been shown: the numbers 5, -2 and 4 leave it at
// 5, 3 and 7. An inline exercise adds its full result at once.
void NewRoomController::ShowNumber(int index, float extraTime)
{
    const Operation& operation = _currentSeq->operations[index];
    _currentIndex = index;
    _currentDelay = (Inline() ? _currentSeq->TotalTime() : operation.GetSeconds()) + extraTime;
    StartTimer(_currentDelay);
    SetDisplayString(Inline() ? _currentSeq->GetLine() : operation.operation, true);
    _result += Inline() ? _currentSeq->GetResult() : operation.GetNumber();
    if (!Inline())
        AudioController::I()->PlaySequenceItem(index);
}

void NewRoomController::OpenAnswer(bool onDevice)
{
    if (onDevice && IsBeadInput())
        abacus->AnimateNumber(TestStepGameManager::CurrentValue());
    _pauseTimer = true;
    ShowInput(true);
    SetDisplayString("=", true);
    submitButton.SetActive(true);
    abacus->ToggleControllable(true);
    if (onDevice)
        SetCurrentNumber(TestStepGameManager::CurrentValue(), true);
}

// During a homework, wrong beads are painted only between numbers. Once the last number is up,
// with three operations at index 2, _result is the final answer, and paint would give a mistake
// away before it is submitted.
void NewRoomController::CheckAnswer(bool /*obj*/)
{
    if (mode != Mode::Homework) {
        PaintCurrentSeq();
    } else if (Eabacus() && !IsMult()) {
        const bool atLastNumber = _currentSeq && _currentIndex + 1 == std::ssize(_currentSeq->operations);
        atLastNumber || submitButton.IsActive() ? abacus->ClearPaint() : PaintCurrentSeq();
    }
}

void NewRoomController::PaintCurrentSeq()
{
    abacus->PaintWrong(_result, abacus->currentNumber, abacus->errorMat);
}

// A press is ignored while a sound is playing. The current sequence's factor comes first, then the
// homework's; with neither, nothing is played.
void NewRoomController::OnHelp()
{
    AudioController& audio = *AudioController::I();
    if (audio.ASource->IsPlaying())
        return;
    if (_currentSeq)
        audio.PlayMultiplyHelp(_currentSeq->GetMultTwoNumber());
    else if (HomeworkApi::currentHomework)
        audio.PlayMultiplyHelp(HomeworkApi::currentHomework->GetAllowedMultiplier());
}

void NewRoomController::Test(int num)
{
    abacus->AnimateNumber(num);
}

} // namespace School
