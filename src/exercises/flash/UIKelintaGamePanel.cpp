/*
 * Runs a flash exercise from its preset to the step after the verdict. Preset and Init set up the
 * board, the callbacks and the strategy, then Play runs as a coroutine through count-in, numbers
 * and answer field. OnSubmit hands the expected sum to the strategy, and Notify strikes off
 * pending callbacks; when none is left, the strategy chooses between a repeat, the next exercise
 * and the end. From submission until the next Init or a failed callback, `blockExit` makes OnClose
 * do nothing.
 */
#include "exercises/flash/UIKelintaGamePanel.h"

#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/games/TestStepGameManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "exercises/dictation/AudioController.h"
#include "exercises/flash/KelintaOlympicGame.h"
#include "exercises/flash/UIKelintaPanel.h"
#include "exercises/rounds/RoundRoles.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/settings/GameSettings.h"
#include "exercises/settings/ManualStarter.h"
#include "exercises/shelf/GameSelectionItem.h"
#include "exercises/shelf/GameTypeIndicator.h"
#include "foundation/text/Numbers.h"

#include <numeric>

namespace {

// A one-line exercise with more numbers than this is shown one by one instead.
constexpr size_t LongestLine = 20;
/// The last part of each number's time, in which it is faded, so that two equal numbers can be told apart.
constexpr float FadeSeconds = 0.05f;
constexpr float FadedAlpha = 0.1f;

} // namespace

void UIKelintaGamePanel::Preset(const GameArgs& args)
{
    reusableArgs = std::any_cast<FlashPreset>(args);
    game = reusableArgs.game;
    // Finish empties this copy, while the one in `reusableArgs` stays, so that Reuse brings it
    // back.
    returnAction = reusableArgs.returnAction;
    Init();
}

void UIKelintaGamePanel::Init()
{
    StopPlaying();
    const FlashPreset& preset = reusableArgs;
    GameSettings* settings = DisplayController::Settings();
    GameTypeIndicator::I()->ToggleTrigger(false);
    preset.numpadInput->MyObject().SetActive(false);

    gameCount = preset.gameCount;
    inline_ = preset.oneString && preset.sequence.size() <= LongestLine;
    mind = preset.calculate == Calculate::Mental;
    settings->SetCalculateId(preset.calculate);
    blockExit = false;
    // Summed in 64 bits, so that 2000000000 + 2000000000 - 2000000000 gets past 4000000000 without
    // overflow.
    nextCorrectAnswer = int(std::accumulate(preset.sequence.begin(), preset.sequence.end(), qint64(0)));

    PrepareBoard();
    UpdateInGameCountText();
    dateText->SetText(Session::I()->IsHomeworkSet() ? preset.date : QString());
    anotherTryPanel.SetActive(false);
    SceneCamera::FlyTo(SceneCameraPlace::GameActionCloseView);

    // Another try keeps the sound already prepared, and must not set `anotherTry` again, or wrong
    // answers could be retried without end.
    if (preset.isNew) {
        AudioController::I()->CreateAudioArray(preset.sequence, preset.delay, settings->OpnumStr);
        anotherTry = true;
        StopBlinking();
    } else {
        StartBlinking();
    }

    // Leftovers of an abandoned exercise are dropped first. Start then counts as pending, so the
    // step after the answer waits for it as well.
    activeCallbacks.Reset();
    activeCallbacks.Add(CallbackAction::Start);
    game->Init(FlashInit{this, settings, preset.sequence, preset.gameType, preset.delay, preset.repeat,
                         preset.oneString, preset.date, boardCtrl, answerInput});
    readySteadyGoCrt = StartRoutine(Play());
}

void UIKelintaGamePanel::PrepareBoard()
{
    boardCtrl = DisplayController::I()->board;
    answerInput = boardCtrl->inputField;
    // The same board may serve several exercises; without this, each would add one more
    // subscription.
    answerInput->onEndEdit.Unsubscribe(this);
    answerInput->onEndEdit.Subscribe(this, &UIKelintaGamePanel::OnManualAnswerUpdate);
    boardCtrl->DeactivateInput();
    boardCtrl->ResetBoard();
    boardCtrl->ResetColor();
}

bool UIKelintaGamePanel::IsOlympiad() const
{
    return dynamic_cast<const KelintaOlympicGame*>(game.get());
}

void UIKelintaGamePanel::UpdateInGameCountText() const
{
    inGameCountBckg.SetActive(IsOlympiad());
    inGameCountText->SetText(IsOlympiad() ? QString::number(gameCount) : QString());
}

Routine UIKelintaGamePanel::Play()
{
    // An olympiad with a device connected gets the device's count-in and fading, but its numbers
    // run by the clock.
    isConnected = EKManager::IsSelectedConnected();
    _followsDevice = isConnected && !IsOlympiad();
    if (_followsDevice)
        co_await StartDeviceGame();

    _glyphs.reset();
    // Old glyphs are cleared first, as TextOf uses them whenever they are set. New ones stand in
    // for plus and minus, and their key stays on the board during the count-in.
    if (DisplayController::Settings()->ShowGlyphs()) {
        _glyphs = GameSettings::GenerateGlyphs();
        boardCtrl->SetNumberString(QString("+ = %1\n- = %2").arg(_glyphs->front()).arg(_glyphs->back()));
    }
    co_await CountIn();

    Session::I()->StartTimer();
    startTime = IsOlympiad() ? Time::Real() : Time::Now();
    gameActive = true;
    if (inline_)
        co_await ShowInOneLine();
    else
        co_await ShowOneByOne();
    gameActive = false;
    AskForAnswer();
    Session::I()->PauseTimer();
}

// Takes 3 seconds without a device (0.5 + 1 + 1 + 0.5) and 4.5 with one (1 + 1 + 2 + 0.5). When a
// key to the glyphs is on the board, the last wait is 2 seconds, which makes 4.5 and 6.
Routine UIKelintaGamePanel::CountIn()
{
    AudioController& audio = *AudioController::I();
    if (!isConnected)
        co_await Seconds(0.5f);
    audio.PlayShortBeep();
    co_await Seconds(1);
    audio.PlayShortBeep();
    co_await Seconds(1);
    if (isConnected) {
        audio.PlayLongBeepES();
        co_await Seconds(2);
    } else {
        audio.PlayLongBeep();
    }
    co_await Seconds(_glyphs ? 2 : 0.5f);
}

Routine UIKelintaGamePanel::ShowInOneLine()
{
    if (_followsDevice && !mind)
        co_await MoveDeviceTo(0, true);

    QStringList items;
    for (const int number : reusableArgs.sequence)
        items.append(TextOf(number));
    boardCtrl->ResetColor();
    boardCtrl->SetNumberString(items.join(u' '));
    if (IsOlympiad())
        ActivateInput();
    AudioController::I()->PlayShortBeep();

    const float totalDelay = reusableArgs.delay * float(items.size());
    if (_followsDevice)
        co_await FollowLine(totalDelay);
    // Tested anew rather than as an else: if the flag was cleared during the wait on the device,
    // the full time still runs by the clock.
    if (!_followsDevice)
        co_await Seconds(totalDelay);
}

Routine UIKelintaGamePanel::ShowOneByOne()
{
    const std::vector<int> sequence = reusableArgs.sequence;
    qint64 sum = 0;
    for (size_t i = 0; i < sequence.size(); ++i) {
        const bool isLast = i + 1 == sequence.size();
        // The device is given the running total, not the number: 5, -2, 10 ask for 5, 3, 13.
        sum += sequence[i];
        if (_followsDevice && !mind)
            co_await MoveDeviceTo(int(i), isLast);

        boardCtrl->ResetColor();
        boardCtrl->SetNumberString(TextOf(sequence[i]));
        AudioController::I()->PlaySequenceItem(int(i));
        if (_followsDevice)
            co_await WaitSimulator(int(sum), DisplayTime(i), isLast);
        if (!_followsDevice)
            co_await Seconds(DisplayTime(i));

        // This fade is part of the number's own time, as DisplayTime has already taken it off: a
        // delay of 1 second is 0.95 shown and 0.05 faded.
        boardCtrl->FadeColor(isConnected ? 0 : FadedAlpha);
        co_await Seconds(FadeSeconds);
    }
}

QString UIKelintaGamePanel::TextOf(int number) const
{
    const std::array<QChar, 2> signs = _glyphs.value_or(std::array<QChar, 2>{u'+', u'-'});
    return signs[number < 0] + QString::number(std::abs(qint64(number)));
}

// Lets a first number that takes longer to speak be heard to its end. With a delay of 0.5 and a
// spoken time of 1.2 it stays for 1.25 seconds, the others for 0.45. `spoken` is filled by the
// last condition, so it is read only when all three hold.
float UIKelintaGamePanel::DisplayTime(size_t index) const
{
    const FlashPreset& preset = reusableArgs;
    const int baseNumber = AudioController::BaseNumberOf(DisplayController::Settings()->OpnumStr);
    float spoken = 0;
    const bool isSpokenInFull =
        index == 0 && AudioController::I()->CheckNeedSound(preset.sequence, baseNumber, 0, {}, preset.delay) &&
        AudioController::GetTimeForFirstNumber(preset.sequence.front(), spoken, preset.delay);
    return isSpokenInFull ? spoken + FadeSeconds : preset.delay - FadeSeconds;
}

void UIKelintaGamePanel::AskForAnswer()
{
    boardCtrl->SetNumberString("=");
    // In the olympiad's one-line display the input may be open already.
    if (!reusableArgs.numpadInput->MyObject().IsActive())
        ActivateInput();
    answerInput->SetActive(!IsOlympiad());
    if (_followsDevice)
        answerInput->SetText(QString::number(TestStepGameManager::CurrentValue()));
}

void UIKelintaGamePanel::ActivateInput()
{
    boardCtrl->ResetColor();
    reusableArgs.numpadInput->Init(answerInput, this);
    // The olympiad's choices write into the field and submit at once.
    answerInput->SetActive(!IsOlympiad());
    reusableArgs.numpadInput->SetCorrectAnswer(nextCorrectAnswer);
}

void UIKelintaGamePanel::OnFrame()
{
    if (answerInput && answerInput->IsInteractable() && (Input::KeyUp(Qt::Key_Return) || Input::KeyUp(Qt::Key_Enter)))
        OnManualSubmit();
}

void UIKelintaGamePanel::OnManualSubmit() const
{
    if (reusableArgs.numpadInput->MyObject().IsActive())
        reusableArgs.numpadInput->OnSubmit();
}

void UIKelintaGamePanel::OnSubmit()
{
    if (!answerInput)
        return;
    // Kept for OnDenyReplay, which records the answer later. The strategy reads the field itself,
    // so its text must stay untouched until ConfirmAnswer; the numpad is switched off before that,
    // so that Return cannot submit twice.
    _submitted = Numbers::ParseInt(answerInput->Text()).value_or(-1);
    SubmitToDevice();
    blockExit = true;
    StopPlaying();
    reusableArgs.numpadInput->MyObject().SetActive(false);
    answerInput->SetActive(false);
    game->ConfirmAnswer(FlashAnswer{nextCorrectAnswer, startTime});
}

void UIKelintaGamePanel::Notify(bool isOk, CallbackAction action)
{
    if (!isOk) {
        // The exercise cannot end by itself now, so the way out must open.
        ActiveCallbacks::ReportFailure(action);
        blockExit = false;
        return;
    }
    // An action that is not pending is reported and must not advance the exercise.
    if (!activeCallbacks.Finish(action)) {
        ActiveCallbacks::ReportWrongAction(action);
        return;
    }
    // Other callbacks may still be due, and the panel may have been closed or its board destroyed
    // while they were.
    if (activeCallbacks.IsNotEmpty() || !IsActive() || !boardCtrl)
        return;
    const std::shared_ptr<IGame> current = game; // The end of its set may start the next one.
    current->RestConfirmAnswer(gameCount);
    UpdateInGameCountText();
}

void UIKelintaGamePanel::NextGame()
{
    Singleton<IPanelSwitcher>::I()->GoLoadingPanel(true);
    UIKelintaPanel::I()->NextGame();
}

void UIKelintaGamePanel::DeactivateReplay()
{
    anotherTry = false;
    activeCallbacks.Finish(CallbackAction::SubmitWait);
    anotherTryPanel.SetActive(false);
}

void UIKelintaGamePanel::OnAcceptReplay()
{
    Replay::OnAcceptReplay();
    Session::I()->RevertTimer();
    // The current count and return action replace the stored ones. With `isNew` false, Init treats
    // this as a further try at the same sequence.
    FlashPreset again = reusableArgs;
    again.oneString = inline_;
    again.isNew = false;
    again.gameCount = gameCount;
    again.calculate = DisplayController::Settings()->CalculateId();
    again.returnAction = returnAction;
    Preset(again);
}

void UIKelintaGamePanel::OnDenyReplay()
{
    Replay::OnDenyReplay();
    boardCtrl->SetNumberString(QString::number(nextCorrectAnswer));
    // Added before the request, because Notify rejects an action that is not pending.
    activeCallbacks.Add(CallbackAction::DataSave);
    Singleton<IHomeworkRounds>::I()->RegisterResult(game->GetGameType(), this, nextCorrectAnswer, _submitted, 0, 0);
}

void UIKelintaGamePanel::OnClose()
{
    if (blockExit)
        return;
    TestStepGameManager::EndGame();
    EsClear();
    StopPlaying();

    // Holds the strategy alive and at hand, should the interruption put another one into `game`.
    const std::shared_ptr<IGame> current = game;
    current->OnInterrupt();
    if (const auto* area = DisplayController::I(); !area || !area->manualStarter->HasGame())
        GameSelectionItem::SelectGame(current->GetGameType());
}

bool UIKelintaGamePanel::CloseIfActive()
{
    if (!IsActive())
        return false;
    OnClose();
    // True says that the panel was open, even if `blockExit` made OnClose return early.
    return true;
}

void UIKelintaGamePanel::StopPlaying()
{
    readySteadyGoCrt.Stop();
    _deviceWait.Stop();
    gameActive = false;
}

void UIKelintaGamePanel::OnDisable()
{
    StopPlaying();
    EsClear();
}
