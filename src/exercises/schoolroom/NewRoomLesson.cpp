/*
 * Plays one step of a lesson, from the camera's approach to the verdict. RunLessonState leads to
 * ShowLessonExample, which starts ReadySteadyGoLesson, at once or after the device shows the
 * needed number; that routine shows the numbers in turn and ends in AskLessonResult. _result grows
 * with each number and is the total that WaitAnswer compares with the beads. CheckLessonMode hands
 * the graded answer to the lesson player, which goes on or back. StopReadySteadyGo cuts the
 * playing off and resets the beads and timers.
 */
#include "exercises/schoolroom/NewRoomController.h"

#include "abacus/model/AbacusController.h"
#include "app/camera/SceneCamera.h"
#include "device/EKManager.h"
#include "device/games/TestGameHelper.h"
#include "device/games/TestStepGameManager.h"
#include "engine/core/Time.h"
#include "exercises/dictation/AudioController.h"
#include "exercises/lessonroom/IRoomLesson.h"

namespace School {

namespace {

/// The caption is blank for this long between two numbers.
constexpr float NumberGap = 0.25f;

/// Only the player starts a step, and it goes with the room.
IRoomLesson& Lesson()
{
    return *Singleton<IRoomLesson>::I();
}

} // namespace

void NewRoomController::RunLessonState()
{
    abacus->ToggleControllable(false);
    abacus->SetActiveTimerAndGameMode(false, true);
    const auto approach = [this] {
        sceneCamera->SetCameraPlace(SceneCameraPlace::GameSelection, {this, &NewRoomController::ShowLessonExample},
                                    CameraSpeed::Fast);
    };
    Invoke(approach, 1);
}

void NewRoomController::ShowLessonExample()
{
    const IRoomLesson& lesson = Lesson();
    // Eabacus reads this flag in a lesson, so it is set before anything of the step plays.
    _eabacus = !lesson.mind;
    const std::optional<GameSequence> sequence = lesson.CreateCurrentGameSeq();
    abacus->SetNumberString({});
    abacus->SetSeqTimer(0);
    _result = 0;
    if (!sequence)
        return;

    // The sequence is copied into the callback, because the local is gone when a wait on the
    // device ends.
    const Action start(this, [this, sequence] { StartRoutine(ReadySteadyGoLesson(*sequence)); });
    const bool onDevice = EKManager::IsSelectedConnected();
    if (onDevice)
        TestStepGameManager::ChangeStep(lesson.CurrentState());
    // Beads left over from before, or a first number still to be set, hold the start back.
    if (onDevice && (EKManager::GetLastDigits() > 0 || lesson.setFirst))
        StartRoutine(WaitFirstNumberOnEabacus(start));
    else
        start();
}

Routine NewRoomController::WaitFirstNumberOnEabacus(Action callback)
{
    co_await Until(&TestStepGameManager::CheckLessonReadyState);
    TestGameHelper::SetNullifyWindowText(Lesson().GetNeedNum());
    TestGameHelper::NullifyWindowTurn(true);
    co_await Until([] { return EKManager::GetLastDigits() == Lesson().GetNeedNum(); });
    TestGameHelper::NullifyWindowTurn(false);
    co_await Seconds(0.5f);
    callback();
}

Routine NewRoomController::ReadySteadyGoLesson(GameSequence newSequence)
{
    const IRoomLesson& lesson = Lesson();
    TestStepGameManager::ResetWasHints();
    const bool onDevice = EKManager::IsSelectedConnected();
    FeedbackButton().SetActive(false);
    AudioController::I()->CreateAudioArray(newSequence.operations, false, 0, 0);
    _currentSeq = newSequence;
    // With setFirst the beads already hold the first number, so they are not cleared.
    if (!lesson.setFirst)
        abacus->ResetAbacus();

    if (onDevice)
        co_await Until(&TestStepGameManager::CheckLessonReadyState);
    else
        co_await Seconds(0.5f);

    _pauseTimer = false;
    _startSeqTimer = _allTimer;
    isMindActive = lesson.mind;
    // The beads on the screen move by hand only without a device, and not while counting in the
    // mind.
    abacus->ToggleControllable(!onDevice && !lesson.mind);
    abacus->SetActiveSeqTimer(lesson.CurrentAction() != TypeAction::Abacus);

    const int length = lesson.inLine ? 1 : int(newSequence.operations.size());
    for (int i = 0; i < length; ++i)
        co_await ShowLessonNumber(i, onDevice);
    co_await AskLessonResult(onDevice);
}

Routine NewRoomController::ShowLessonNumber(int index, bool onDevice)
{
    const IRoomLesson& lesson = Lesson();
    const int number = lesson.inLine ? _currentSeq->GetResult() : _currentSeq->operations[index].GetNumber();
    // This number already stands on the beads, so it only joins the total: of 5 and 3, _result is
    // 5 here and 8 after the next call.
    if (lesson.setFirst && index == 0) {
        _result += number;
        co_return;
    }

    abacus->ClearPaint();
    _currentIndex = index;
    const float delay = lesson.inLine ? _currentSeq->TotalTime() : _currentSeq->operations[index].GetSeconds();
    // With setFirst the device has no step for the first number, so the number at index 1 is its
    // step 0.
    if (onDevice && !lesson.mind)
        co_await Until(
            [&] { return TestStepGameManager::CheckCurrentStepLesson(lesson.setFirst ? index - 1 : index); });

    StartTimer(delay);
    abacus->SetNumberString(lesson.inLine ? _currentSeq->GetLine() : _currentSeq->operations[index].operation);
    _result += number;
    if (!lesson.inLine)
        AudioController::I()->PlaySequenceItem(index);

    if (lesson.mind) {
        co_await Seconds(delay);
        co_await While(&TestGameHelper::CheckNulifyWindow);
    } else if (lesson.CurrentAction() == TypeAction::AbacusE) {
        co_await Seconds(delay);
        abacus->SetNumberString({});
        co_await Seconds(NumberGap);
    } else if (lesson.CurrentAction() == TypeAction::Abacus) {
        // On the screen, 10 seconds with a hint time of 4 bring the hint after 6. No time limit
        // applies: the number stays until the beads are right.
        co_await WaitAnswer(lesson.GetHintTime() > 0 ? delay - lesson.GetHintTime() : 0);
        abacus->SetNumberString({});
        if (onDevice)
            co_await Seconds(NumberGap);
    }
}

Routine NewRoomController::AskLessonResult(bool onDevice)
{
    IRoomLesson& lesson = Lesson();
    isMindActive = false;
    _pauseTimer = true;
    _startTimer = false;
    abacus->SetSeqTimer(0);
    abacus->SetNumberString("=");
    // Without a device the routine ends here, and the pupil submits with the button.
    if (!onDevice) {
        abacus->ToggleControllable(true); // The answer is read from the beads, also after counting in the mind.
        submitButton.SetActive(true);
        co_return;
    }

    if (lesson.mind) {
        TestGameHelper::NullifyWindowTurn(false);
        co_await Until([] { return TestStepGameManager::CheckCurrentStepLesson(0); });
        co_await WaitAnswer(lesson.GetHintTime());
    }
    // Read before the reset on the next line wipes it.
    lesson.wasHint = TestStepGameManager::IsWasHint();
    TestStepGameManager::ResetWasHints(); // The lesson repeats a hinted step; only homework marks it wrong.
    // The 3D beads hear only of changes, so they have missed a number that stood on the device all along.
    abacus->AnimateNumber(EKManager::GetLastDigits());
    OnSubmit(true, true, false);
}

Routine NewRoomController::WaitAnswer(float hintTimer)
{
    const bool onDevice = EKManager::IsSelectedConnected();
    const auto beads = [&] { return onDevice ? TestStepGameManager::CurrentValue() : abacus->currentNumber; };
    // A device's step game times its own hint, and its report brings the one on the screen.
    bool hintDue = !onDevice && hintTimer > 0;
    // Ends only on the right total. Beads that are right from the start skip the wait, and the
    // hint comes at most once.
    for (float waited = 0; beads() != _result; waited += Time::Delta()) {
        if (hintDue && waited > hintTimer) {
            hintDue = false;
            ShowHint(true);
        }
        co_await NextFrame();
    }
    // Drops the hint's subscription, or later moves would go on painting beads.
    abacus->onCheckAnswer.Clear();
    abacus->ClearPaint();
}

void NewRoomController::ShowHint(bool wasHint)
{
    Lesson().wasHint = wasHint;
    // Subscribed before the check, so that the check itself already paints.
    abacus->onCheckAnswer.Subscribe(_hint, [this](bool isRight) { PaintHint(isRight); });
    abacus->CheckAnswer();
}

void NewRoomController::PaintHint(bool /*obj*/)
{
    if (IsMult())
        _pauseTimer = true;
    // Compares the beads with the total so far; homework gets no paint.
    if (mode != Mode::Homework)
        abacus->PaintWrong(_result, abacus->currentNumber, abacus->hintMat);
}

void NewRoomController::StopReadySteadyGo()
{
    // Stopped first, so that no routine writes over the values reset below.
    StopAllRoutines();
    isMindActive = _startTimer = false;
    _pauseTimer = true;
    _seqTimer = _startSeqTimer = 0;
    abacus->SetSeqTimer(0);
    abacus->SetNumberString({});
    abacus->ResetAbacus();
    abacus->onCheckAnswer.Unsubscribe(_hint);
    submitButton.SetActive(false);
}

bool NewRoomController::CheckLessonMode(bool result, int seqAnswer, int inputAnswer)
{
    submitButton.SetActive(false);
    auto* lesson = Singleton<IRoomLesson>::I();
    // False lets homework grading go on. A lesson without a player still answers true, so its
    // answer is not graded as homework.
    if (mode != Mode::Lesson || !lesson)
        return mode == Mode::Lesson;

    lesson->WriteResult(seqAnswer, inputAnswer);
    if (result) {
        // A wrong answer leaves the clock as it is, as only a right one moves the lesson on.
        _allTimer = 0;
        _pauseTimer = true;
        lesson->ContinueLesson();
    } else {
        lesson->ReturnPreviousTask(SoundType::Bad);
    }
    return true;
}

} // namespace School
