/*
 * Plays an example as a chain of coroutines. InitGame stores the game and starts Show, which
 * prepares the screen, informs pupils and devices, counts down, displays the numbers and normally
 * ends on the answer screen. OnSubmit checks the answer and starts ShowNext, which runs Show again
 * while multiplication pairs remain and otherwise opens the statistics. The shrinking list
 * _multOperations is the shared state that tells which pair is current. The handles _show and
 * _showNext must be stopped before they are replaced or the panel goes away.
 */
#include "teacher/game/GamePanel.h"

#include "abacus/character/KelintaAnimator.h"
#include "app/camera/SceneCamera.h"
#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/games/TestGameHelper.h"
#include "device/games/TestStepGame.h"
#include "device/games/TestStepGameManager.h"
#include "device/link/EKelinta.h"
#include "engine/core/Time.h"
#include "engine/helpers/TransformEx.h"
#include "engine/input/Input.h"
#include "exercises/dictation/AudioController.h"
#include "foundation/language/Lang.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/rest/ApiHelper.h"
#include "teacher/game/GameSettingsPanel.h"
#include "teacher/game/VandelixAnimationHelper.h"
#include "teacher/lesson/LessonManager.h"
#include "teacher/results/StatGamePanel.h"
#include "teacher/screens/QuorUIManager.h"
#include "teacher/socket/WSApi.h"

namespace Quillon {
namespace {

/// Seconds for which each light stays on; the second list is for step games.
constexpr std::array IndicatorIntervals{1.0f, 1.0f, 1.0f};
constexpr std::array TaskIndicatorIntervals{1.0f, 1.0f, 2.0f};

constexpr quint64 StartDelayMs = 5000;
/// For an example to reach the pupils at home.
constexpr float SendingTime = 1;
constexpr float PauseAfterCheck = 1;
constexpr int DisplayScreen = 0;
constexpr int AnswerScreen = 1;

float SecondsOf(int milliseconds)
{
    return static_cast<float>(milliseconds) / 1000;
}

// A missing camera or animator counts as idle, so the wait in ShowNext ends without them.
bool IsRoomBusy()
{
    return (SceneCamera::Instance && SceneCamera::Instance->IsMoving()) ||
           (KelintaAnimator::I() && KelintaAnimator::I()->PlayingQueue());
}

} // namespace

void GamePanel::OnStart()
{
    checkButton->onClick.Subscribe(this, &GamePanel::OnSubmit);
    EKManager::I()->OnDigitsChanged.Subscribe(this, &GamePanel::OnDigitsChanged);
    // The progress line is composed from several texts, so it is composed again in the new language.
    Session::OnLanguageChange.Subscribe(this, [this] {
        if (_shownHint)
            UpdateHint(_shownHint->current, _shownHint->all, _shownHint->timeHint, _shownHint->timeCheck);
    });
}

void GamePanel::OnFrame()
{
    // There is nothing to answer until a pair is on the display.
    manualResultButton->SetInteractable(!_show && !_showNext);
    // Enter submits only while the answer screen is up; once ShowNext has hidden it, further
    // presses do nothing.
    if (secondScr.IsActive() && (Input::KeyDown(Qt::Key_Return) || Input::KeyDown(Qt::Key_Enter)))
        OnSubmit();
}

void GamePanel::OnDestroy()
{
    _show.Stop();
    _showNext.Stop();
}

void GamePanel::InitGame(const TaskGame& game, const Api::GenSeqCustomCmdMult& wsCmd)
{
    LessonManager::I()->InitTaskGame(game);
    // Two operands make a pair, so 6 operations give 3 in _multActions. Other games leave the list
    // empty, which makes isMultGameActive false and currentMultIndex 0.
    _multOperations = game.multiply() ? game.GetSequence().operations : std::vector<Operation>();
    _multActions = static_cast<int>(_multOperations.size()) / 2;
    currentGame = game;
    currentCmd = wsCmd;
    modeImage->SetName(game.inMind ? brainSprite : abacusSprite);

    startTime = Time::Real();
    // Set on the panel's own copy, so StatGamePanel and SendEATask get this delay, while
    // InitTaskGame above was given the caller's value.
    currentGame->startDelay = StartDelayMs;
    QuorUIManager::I()->GetPanel<StatGamePanel>()->SetGame(*currentGame);
    DebugEx::Log("Start lesson time: " + Numbers::ToText(startTime));
    activeGame = false;
    StartExample(true);
}

void GamePanel::StartExample(bool isFirst)
{
    // Only one example may run at a time. ShowNext calls this from inside its own routine, and
    // stopping _show leaves that one alone.
    _show.Stop();
    _show = ApiHelper::StartRoutine(Show(isFirst));
}

Routine GamePanel::Show(bool isFirst)
{
    PrepareScreen(isFirst);
    LessonManager& lessons = *LessonManager::I();
    const bool isMult = currentGame->multiply();
    // Multiplication is always a task game, even with no device connected. Otherwise connected
    // devices decide: mental examples become task games, examples on the abacus become class
    // games, and with no device both flags stay false.
    isTaskGame = isMult || (currentGame->inMind && lessons.AnyEkelintaConnected());
    isTestClassGame = !isTaskGame && lessons.AnyEkelintaConnected();

    // A plain example is sent once, before the countdown, by the settings panel that holds its
    // command. Multiplication is sent further down, again for each pair.
    if (!isMult) {
        QuorUIManager::I()->GetPanel<GameSettingsPanel>()->StartWSSeq();
        co_await Seconds(SendingTime);
    }
    if (isTestClassGame)
        lessons.SendEATask(*currentGame);

    // A copy, so the numbers stay the same while this routine is suspended.
    GameSequence sequence = *lessons.GetCurrentSeq();
    if (isFirst)
        ShowProgress(0, isMult ? _multActions : StepCount(sequence));
    if (isTaskGame)
        co_await ReadyStepGames(isFirst, sequence);
    if (isFirst)
        co_await CountDown();
    if (isMult) {
        // This must come before ShowPair, which removes the current pair from the list. The index
        // sent is the number of pairs already shown, so it is 0 for the first one.
        currentCmd.Update(_multOperations);
        lessons.sentMultIndex = currentMultIndex();
        UtilsApi::wsApi().SequanceCmd(currentCmd);
        co_await Seconds(SendingTime);
    }
    // Both kinds of countdown thus last 4 seconds: 1 + 1 + 1 and this extra second, or 1 + 1 + 2
    // in a task game.
    if (!isTaskGame)
        co_await Seconds(IndicatorIntervals.front());

    ShowSeq(true);
    AudioController::I()->CreateAudioArray(sequence.operations, false);
    const double shownFrom = Time::Real();
    DebugEx::Log("Time to start seq: " + Numbers::ToText(shownFrom - startTime));
    if (isMult)
        co_await ShowPair();
    else
        co_await ShowOperations(sequence);

    // From here on, moving the beads is no longer flagged by OnDigitsChanged.
    activeGame = false;
    if (isTaskGame)
        TestStepGameManager::SetCorrectAnswers(CurrentResult(), sequence.TotalTime());
    DebugEx::Log("Time: " + Numbers::ToText(Time::Real() - shownFrom));
    // At speed 0 the pair stays on the display, and the answer screen has to be opened by a
    // ShowScreen call from outside this routine.
    if (IsManualMode())
        co_return;
    // The sign appears after a plain example and after the last pair, but not while more pairs are
    // waiting.
    if (!isMultGameActive())
        SetDisplayString("=");
    ShowScreen(AnswerScreen);
}

void GamePanel::PrepareScreen(bool isFirst)
{
    VandelixAnimationHelper& room = *VandelixAnimationHelper::I();
    ShowScreen(DisplayScreen);
    ShowSeq(false);
    if (isFirst) {
        room.ShowGame();
        if (SceneCamera::Instance)
            SceneCamera::Instance->SetSmoothCameraPlace(SceneCameraPlace::GameActionCloseView);
        hintText->SetActive(false);
        // Without this, a change of language would call UpdateHint with the old numbers and bring
        // the hidden line back.
        _shownHint.reset();
    } else {
        // ShowSeq(false) has just turned this screen on, but later pairs have no countdown to show
        // on it.
        indicatorsScreen.SetActive(false);
    }
    verdictText->SetText({});
    SetDisplayString({});
    room.ResetColor();
    SetIndicators(false);
}

// Not a coroutine itself: it picks a routine and hands it to Show to await. The first run starts
// the step games on the lesson's devices with the results of all pairs, or with the single result
// of a plain example; later runs only clear the hints and wait for the devices at the current
// step.
Routine GamePanel::ReadyStepGames(bool isFirst, GameSequence sequence)
{
    if (!isFirst) {
        TestStepGameManager::DisableHints();
        return TestGameHelper::WaitSteps(currentMultIndex());
    }
    const bool isMult = currentGame->multiply();
    return TestGameHelper::StartOtherGames(LessonManager::I()->GetMacs(),
                                           isMult ? sequence.GetMultResults() : std::vector{sequence.GetResult()},
                                           isMult, SecondsOf(currentGame->speed), {}, false, isMult);
}

Routine GamePanel::CountDown()
{
    const auto& intervals = isTaskGame ? TaskIndicatorIntervals : IndicatorIntervals;
    for (std::size_t light = 0; light < intervals.size(); ++light) {
        SetIndicators(false);
        // The scene must supply at least as many indicators as there are intervals, which is
        // three.
        indicators.at(light).SetActive(true);
        AudioController::I()->PlayShortBeep();
        co_await Seconds(intervals[light]);
        // Already set after the first light, so beads moved during the remaining lights are
        // flagged too.
        activeGame = true;
    }
}

Routine GamePanel::ShowPair()
{
    SetDisplayString(QString("%1x%2").arg(_multOperations.at(0).GetNumber()).arg(_multOperations.at(1).GetNumber()));
    // Removing the pair is what advances currentMultIndex. With 3 pairs, the first removal leaves
    // 4 operations, so the index becomes 3 - 4 / 2 = 1 and the progress line reads 1 / 3. The list
    // must not be empty here; ShowNext checks that before it starts another run.
    _multOperations.erase(_multOperations.begin(), _multOperations.begin() + 2);
    ShowProgress(currentMultIndex(), _multActions);
    AudioController::I()->PlayShortBeep();
    co_await Seconds(SecondsOf(currentGame->speed));
    if (!IsManualMode())
        co_await Blank();
}

Routine GamePanel::ShowOperations(GameSequence sequence)
{
    // In one-line mode the whole example is a single step, shown for its total time and without
    // the sound of each number.
    const bool isOneLine = currentGame->inString;
    const int steps = StepCount(sequence);
    for (int step = 0; step < steps; ++step) {
        SetDisplayString(isOneLine ? sequence.GetLine() : sequence.operations[step].operation);
        ShowProgress(step + 1, steps);
        if (!isOneLine)
            AudioController::I()->PlaySequenceItem(step);
        co_await Seconds(isOneLine ? sequence.TotalTime() : sequence.operations[step].GetSeconds());
        co_await Blank();
    }
}

Routine GamePanel::Blank()
{
    // With no pause set, the old number stays until the next one replaces it.
    if (currentGame->timeoutHint == 0)
        co_return;
    SetDisplayString({});
    co_await Seconds(SecondsOf(currentGame->timeoutHint));
}

int GamePanel::StepCount(const GameSequence& sequence) const
{
    return currentGame->inString ? 1 : static_cast<int>(sequence.operations.size());
}

int GamePanel::CurrentResult() const
{
    // The index already counts the pair on display, so the first pair is looked up at 0. For a
    // plain example the index passed is -1.
    return LessonManager::I()->GetCurrentResult(currentMultIndex() - 1);
}

void GamePanel::OnSubmit()
{
    // Text that is not a number counts as 0.
    const int answer = Numbers::ParseInt(resultInputField->Text()).value_or(0);
    const bool isRight = LessonManager::I()->CheckResult(answer, currentMultIndex() - 1);
    if (isTaskGame) {
        TestStepGameManager::ShowNumberHints(CurrentResult(), true, isMultGameActive());
        LessonManager::I()->UpdateStatFromTaskGame(currentMultIndex() - 1);
    }

    SetResultColor(isRight ? Theme::Leaf() : Theme::Berry());
    resultInputField->SetText(QString::number(CurrentResult()));
    // The field now holds the right answer in the colour of the verdict. Both are copied here
    // because ShowNext clears the field through ShowScreen.
    verdictText->SetColor(resultInputField->Color());
    verdictText->SetText(resultInputField->Text());
    checkButton->SetActive(false);
    if (Session::ShowAnimation())
        VandelixAnimationHelper::I()->PlayAnimation(answer, isRight);
    _showNext.Stop();
    _showNext = ApiHelper::StartRoutine(ShowNext());
}

Routine GamePanel::ShowNext()
{
    ShowScreen(DisplayScreen);
    co_await Seconds(PauseAfterCheck);
    co_await While(IsRoomBusy);
    if (isMultGameActive()) {
        DebugEx::Log("Next example");
        StartExample(false);
    } else {
        ShowStat();
    }
}

void GamePanel::OnCancelGame()
{
    StopExample();
    ShowStat();
}

void GamePanel::StopExample()
{
    _show.Stop();
    _showNext.Stop();
    // The exchange makes a repeated call end the devices' games only once.
    if (std::exchange(isTaskGame, false))
        TestStepGameManager::EndGames();
    activeGame = false;
    VandelixAnimationHelper::I()->ShowUI();
}

void GamePanel::ShowStat()
{
    VandelixAnimationHelper::I()->ShowUI();
    secondScr.SetActive(false);
    QuorUIManager::I()->OpenPanel<StatGamePanel>(true)->Init(false);
}

// Needs a game from InitGame, since IsManualMode reads it. Either screen starts with an empty
// field in the default colour and with the check button that OnSubmit hid.
void GamePanel::ShowScreen(int index)
{
    manualResultButton->SetActive(IsManualMode());
    SetResultColor(defaultResultColor);
    resultInputField->SetText({});
    checkButton->SetActive(true);
    firstScr.SetActive(index != AnswerScreen);
    secondScr.SetActive(index == AnswerScreen);
    if (index == AnswerScreen)
        resultInputField->Focus();
}

void GamePanel::ShowSeq(bool value) const
{
    indicatorsScreen.SetActive(!value);
    gameScreen.SetActive(value);
}

void GamePanel::SetIndicators(bool value) const
{
    TransformEx::SetActive(indicators, value);
}

void GamePanel::SetDisplayString(const QString& text) const
{
    displayText->SetText(text);
    VandelixAnimationHelper::I()->SetNumberString(text);
}

void GamePanel::ShowProgress(int current, int all) const
{
    UpdateHint(current, all, currentGame->timeoutHint, static_cast<float>(currentGame->speed));
}

void GamePanel::UpdateHint(int current, int all, float timeHint, float timeCheck) const
{
    // The parameters are copies, so the language handler can pass in the fields of the very record
    // that is replaced here.
    _shownHint = ShownHint{current, all, timeHint, timeCheck};
    hintText->SetActive(true);
    hintText->SetText(QString("%1: %2 / %3. %4: %5. %6: %7.")
                          .arg(Lang::Text("CurrentOperation"), QString::number(current), QString::number(all),
                               Lang::Text("HintText"), Numbers::Fixed(timeHint / 1000, 1), Lang::Text("CheckText"),
                               Numbers::Fixed(timeCheck / 1000, 1)));
}

void GamePanel::OnDigitsChanged(EKelinta& device, int digits) const
{
    // The flag activeGame is tested first because currentGame has no value before InitGame. The
    // test of wasHint keeps a device from being flagged again on every further move.
    if (!activeGame || !currentGame->inMind || currentGame->multiply() || digits == 0 ||
        !LessonManager::I()->InLesson(device) || device.testStepGame->wasHint)
        return;
    DebugEx::LogError("Ekelinta " + device.MAC() + " changed");
    device.testStepGame->wasHint = true;
    device.testStepGame->ShowNumberHint(0, false, false);
}

} // namespace Quillon
