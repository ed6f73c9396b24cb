/*
 * Carries a submitted answer from reading it to the next exercise. OnSubmit builds the record,
 * shows the verdict, saves the result and lets the grandpa react, after which AnimationProcessing
 * offers another try, shows the next sequence or leaves the room. _needAnotherTry is true while a
 * second try is still to be had. _reacting and needOnWriteCallback join the reaction and the
 * upload of the last result, which may end in either order.
 */
#include "exercises/schoolroom/NewRoomController.h"

#include "abacus/character/KelintaAnimator.h"
#include "abacus/model/AbacusController.h"
#include "app/AppSettings.h"
#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/games/TestStepGameManager.h"
#include "engine/widgets/Field.h"
#include "exercises/board/BoardController.h"
#include "exercises/dictation/AudioController.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/StringEx.h"
#include "net/api/HomeworkApi.h"
#include "net/rest/ApiHelper.h"
#include "net/topics/KelintaUtility.h"

namespace School {

namespace {

/// Seconds for which a verdict stays before the next thing happens.
constexpr float VerdictTime = 1;
/// Seconds credited for a right product.
constexpr float MultiplicationBonus = 10;
constexpr int DanceStreak = 5;
constexpr QColor LineResultColor{101, 0, 0};

void LogSubmission(int answer, const GameSequence& sequence, bool isRight, bool wasHint, bool needAnotherTry)
{
    const auto word = [](bool flag) { return flag ? "True" : "False"; };
    DebugEx::Log(QString("Submit result: %1. %2\nCorrectAnswer: %3\nIsWasHint: %4\n_needAnotherTry: %5")
                     .arg(answer)
                     .arg(word(isRight), word(answer == sequence.GetResult()), word(wasHint), word(needAnotherTry)));
}

} // namespace

void NewRoomController::OnSubmit(bool needDelay, bool showGrandpaAnim, bool isSkip)
{
    // The pad, the keyboard and the device's button may all speak at once.
    if (!_currentSeq || (mode == Mode::Homework && submitPressed && !isSkip))
        return;

    const bool connected = EKManager::IsSelectedConnected();
    if (connected)
        ApiHelper::Invoke(&TestStepGameManager::DisableHintAndEnd, VerdictTime);
    submitPressed = true;
    // Done before the record below takes _timer.
    if (IsMult())
        TimerEnd();
    submitButton.SetActive(false);
    abacus->SetRepeat(false);
    ShowNumpad(false);

    const std::optional<int> given = ReadAnswer();
    const int answer = given.value_or(0);
    const bool wasHint = TestStepGameManager::IsWasHint();
    // The last argument is true only for a second try that was really answered, not skipped.
    HomeworkResult record(*_currentSeq, answer, _timer, wasHint, !_needAnotherTry && !isSkip);
    // An unread answer stands as 0 and must not pass for right when the result is 0.
    record.result = record.result && given;
    LogSubmission(answer, *_currentSeq, record.result, wasHint, _needAnotherTry);

    const bool reacts = showGrandpaAnim && KelintaAnimator::I() && Session::ShowAnimation();
    // Without a reaction the camera stays at the abacus, from where the board cannot be read.
    const bool onCaption = mode == Mode::Homework && !reacts && (IsMult() || IsBeadInput());
    SetDisplayString(given ? QString::number(answer) : displayInput->Text(), !onCaption);
    ShowVerdict(record.result);
    // A lesson that deals with the answer itself ends here: nothing is saved and no reaction
    // plays.
    if (CheckLessonMode(record.result, _currentSeq->GetResult(), answer))
        return;

    if (!record.result)
        ShowMistake(answer, connected && !isSkip, onCaption);
    else if (connected && !isSkip)
        TestStepGameManager::ShowHint();
    if (onCaption && boardCtrl)
        boardCtrl->ShowContent(false); // Only the feet of its figures would be in view.
    // Skipping reads the beads again, so they must keep the answer that was given.
    abacus->ToggleControllable(false);

    needOnWriteCallback = false;
    // Set before saving, because the upload started there may reply while the grandpa still moves.
    // Its reply then only leaves a flag for AnimationProcessing.
    _reacting = true;
    SaveResult(record, isSkip);
    // Holds a copy of the record, since the reaction may end long after this method has returned.
    const Action goOn(_visit, [=, this] { AnimationProcessing(needDelay, record); });
    reacts ? React(record.result, goOn) : goOn();
}

void NewRoomController::ShowVerdict(bool isRight)
{
    if (boardCtrl)
        boardCtrl->SetVerdict(isRight);
    if (!isRight) {
        winStreak = 0;
        AudioController::I()->PlayWrongAnswer();
        return;
    }

    // Counted before React looks at it, so the fifth right answer in a row is the one that brings
    // the dance.
    ++winStreak;
    const int length = int(_currentSeq->operations.size());
    _allTimer += IsMult() ? MultiplicationBonus : KelintaUtility::GetBonusTime(_currentDelay, length);
    CheckHomeworkTimer();
    AudioController::I()->PlayCorrectAnswer();
    if (_currentSeq->GetResult() != 0)
        abacus->PaintNumber(false);
    else
        abacus->PaintLastColumn(abacus->coloredMat);
}

void NewRoomController::ShowMistake(int answer, bool tellDevice, bool onCaption)
{
    // The right result is told only when no try is left.
    const bool reveal = !_needAnotherTry;
    const int result = _currentSeq->GetResult();
    if (reveal)
        SetDisplayString(QString::number(result), !onCaption);
    // While a try is left the device gets 0 in place of the result, so that it does not give the
    // answer away.
    if (tellDevice)
        TestStepGameManager::ShowNumberHint(reveal ? result : 0, reveal);

    // The corrected line gets its ending, such as " = 12", only when the result may be told.
    if (boardCtrl && !IsMult() && lastHomeworkConnected && Eabacus() && !_currentSeq->IsAllCorrect()) {
        const QString tail = reveal ? StringEx::AddColorTag(QString(" = %1").arg(result), LineResultColor) : QString();
        boardCtrl->numberText->SetRichText(_currentSeq->GetCorrectLine() + tail);
    }
    if (boardCtrl && reveal)
        boardCtrl->SetColor(VandelixAppSettings::correctColorAfterError);

    if (IsMult()) {
        abacus->PaintNumber(true);
    } else if (reveal) {
        abacus->PaintWrong(result, answer, abacus->errorMat);
    } else if (abacus->currentNumber != 0) {
        abacus->Fix();
        abacus->PaintNumber(true);
    } else {
        abacus->PaintLastColumn(abacus->errorMat);
    }
}

void NewRoomController::React(bool isRight, const Action& done)
{
    FrameRoom();
    sceneCamera->SetSmoothCameraPlace(SceneCameraPlace::PreGame);

    // Not checked for null here: OnSubmit calls this only when there is a grandpa.
    KelintaAnimator& grandpa = *KelintaAnimator::I();
    if (!isRight)
        grandpa.Angry(done);
    else if (winStreak % DanceStreak == 0)
        grandpa.Dance(AudioController::I()->PlayDance(), done);
    else
        grandpa.Happy(done);
}

void NewRoomController::SaveResult(const HomeworkResult& homeworkResult, bool isSkip)
{
    if (mode != Mode::Homework)
        return;
    // A wrong first try is only kept in lastResult. The list of results thus gets its record once
    // the exercise is right, skipped or out of tries.
    resultSaved = homeworkResult.result || isSkip || !_needAnotherTry;
    if (resultSaved)
        BackupHomework(homeworkResult);
    else
        lastResult = homeworkResult;
}

void NewRoomController::BackupHomework(const HomeworkResult& homeworkResult)
{
    if (!HomeworkApi::currentHomework)
        return;
    homeworkResults.push_back(homeworkResult);
    HomeworkApi::BackupCurrentHomework(HomeworkApi::currentHomework->id, _allTimer, homeworkResults);
    HomeworkApi::CommitHomeworkGameSeq(*_currentSeq, homeworkResult.result);
    // Each result is backed up, but the whole list is uploaded only when the room is about to
    // close.
    if (!_needClose || !Session::I())
        return;

    needOnWriteCallback = false;
    const auto uploaded = [this] {
        if (_reacting)
            needOnWriteCallback = true;
        else
            OnWriteCallback();
    };
    HomeworkApi::WriteResult(homeworkResults, {_visit, uploaded});
}

void NewRoomController::OnWriteCallback()
{
    needOnWriteCallback = false;
    auto* panels = Singleton<IPanelSwitcher>::I();
    // Without a completed day or a statistics panel there is nothing to show, so the room is left
    // at once.
    if (!HomeworkApi::CompleteDay || !panels || !IPanelSwitcher::GetPanel(PanelId::KelintaNewStat)) {
        OnExit(false);
        return;
    }
    // Closing the day's statistics leaves the room.
    Invoke([panels] { panels->GoKelintaNewStatPanel(true, Mode::Homework, {}); }, VerdictTime);
}

void NewRoomController::AnimationProcessing(bool needDelay, const HomeworkResult& homeworkResult)
{
    _reacting = false;
    // Stops here until the pupil chooses AnotherTry or Skip. Clearing the flag makes the next
    // answer final.
    if (!homeworkResult.result && _needAnotherTry && mode != Mode::Lesson) {
        _needAnotherTry = false;
        anotherTryPanel.SetActive(true);
        return;
    }

    // Restored so that the next sequence has its second try again.
    _needAnotherTry = true;
    if (_needClose) {
        // If the upload has not replied yet, nothing more is done here. With _reacting now false,
        // its reply calls OnWriteCallback directly.
        if (needOnWriteCallback)
            OnWriteCallback();
        return;
    }
    _pauseTimer = true;
    if (needDelay)
        Invoke([this] { ShowNextSequence({}); }, VerdictTime);
    else
        ShowNextSequence({});
}

void NewRoomController::AnotherTry()
{
    // Goes back to the stored time, so what the failed try changed in _allTimer does not count.
    _allTimer = _startSeqTimer;
    ShowNextSequence(_currentSeq);
    anotherTryPanel.SetActive(false);
}

void NewRoomController::Skip()
{
    // The skip flag lets this pass although submitPressed is already set. It must come before the
    // abacus is reset, because it reads the answer once more. No reaction plays, and the delay
    // holds the next sequence back until after the reset.
    OnSubmit(true, false, true);
    abacus->ResetAbacus();
    anotherTryPanel.SetActive(false);
}

} // namespace School
