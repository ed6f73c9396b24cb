/*
 * Runs a multiplication set, example by example. OnStartGame requests an example, SequenceReceived
 * passes it to Preset, by way of PlayWithDevice if a device is connected, and InitGame shows it
 * and opens the answer. OnSubmit hands the answer to the strategy, and Notify lets the strategy
 * move on once no entry is left in activeCallbacks. Two flags guard this cycle: _awaitsAnswer lets
 * one submission through per example, and blockExit keeps the set from being left while that
 * submission is dealt with.
 */
#include "exercises/multiply/UIKelintaMultiplyPanel.h"

#include "abacus/character/KelintaAnimator.h"
#include "abacus/model/AbacusController.h"
#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/games/TestGameHelper.h"
#include "device/games/TestStepGameManager.h"
#include "engine/core/Time.h"
#include "exercises/dictation/AudioController.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/settings/GameSettings.h"
#include "exercises/shelf/GameSelection.h"
#include "exercises/shelf/GameTypeIndicator.h"
#include "foundation/text/Numbers.h"

namespace {

/// How long the device goes on showing its verdict.
constexpr float EndGameDelay = 1;

using Response = std::optional<SequenceMultiplyResponse>;

IPanelSwitcher& Panels()
{
    return *Singleton<IPanelSwitcher>::I();
}
GameSettings& Chosen()
{
    return *DisplayController::Settings();
}
AbacusController& Beads()
{
    return *DisplayController::I()->abacus;
}

} // namespace

void UIKelintaMultiplyPanel::InitWithNumpad(const SceneObject& numpadPanel)
{
    numpadInput = numpadPanel.GetComponent<INumpadInput>();
    Init();
}

void UIKelintaMultiplyPanel::Init()
{
    const Session& session = *Session::I();
    statBtn.SetActive(session.SettingsAvailable() && !session.IsTeacher());
    // Reads the state just given to statBtn, so the order matters: a teacher gets neither button,
    // a guest or graduate at most the statistics.
    homeworkBtn.SetActive(statBtn.IsActive() && !session.IsGuest() && !session.IsGraduate());
    if (auto* grandpa = KelintaAnimator::I(); grandpa && Session::ShowAnimation())
        grandpa->Hello();

    OnReset();
    HideAllSubPanels();
    Beads().ToggleKnuckles(true);
    DisplayController::I()->GoSettings();
    ClearAnswer();
    dateText->SetText(Chosen().HWDateStr);
    StopBlinking();
    anotherTryPanel.SetActive(false);
}

GameChoice UIKelintaMultiplyPanel::Choose(GameType gameType)
{
    return {this, gameType, std::make_shared<MultiplyStandardGame>,
            IPanelSwitcher::Find<INumpadInput>(PanelId::Numpad)};
}

void UIKelintaMultiplyPanel::OnStartGame(GameType, std::shared_ptr<IGame> strategy, INumpadInput* input,
                                         ReturnAction onReturn)
{
    GameTypeIndicator::I()->ToggleTrigger(false);
    dateText->SetText(Chosen().HWDateStr);
    // Checked before the members are replaced, so the previous strategy, input and return action
    // survive the exception.
    if (!strategy || !input)
        throw std::invalid_argument("Injection is Null");
    game = std::move(strategy);
    numpadInput = input;
    returnAction = std::move(onReturn);
    game->Init(_example); // So that the game can be left even if no example ever comes.

    DisplayController::I()->GoAbacusGame();
    showTimeCrt.Stop();
    timerImage->SetActive(IsAutoHomework());
    ActivateGamePanel();
    SceneCamera::FlyTo(SceneCameraPlace::GameActionMultiply);
    Panels().GoLoadingPanel(true);

    anotherTry = true;
    // Drops a reply that is still under way, so an older request cannot put its example over this
    // one.
    _request.Renew();
    Session::I()->RequestMultiplicationSequence(
        Chosen().Multipliers(), int(Chosen().GetCapacity()),
        {_request, [this](const Response& reply) { SequenceReceived(reply, true); }});
}

void UIKelintaMultiplyPanel::SequenceReceived(Response response, bool isNew)
{
    // Outside homework the chosen factors take turns. The device must be told the product that is really asked.
    const std::vector<int>& factors = Chosen().Multipliers();
    // With factors 3 and 4 and 5 games to play, a gameCount of 5 gives index 0 and factor 3, 4
    // gives factor 4, and 3 gives factor 3 again. The lower bound of 0 matters because a negative
    // difference would turn into a huge unsigned index.
    if (response && !Session::I()->IsHomeworkSet() && !factors.empty())
        response->factor = factors[size_t(std::max(Chosen().GamesToPlay() - gameCount, 0)) % factors.size()];

    if (response && EKManager::IsSelectedConnected())
        StartRoutine(PlayWithDevice(*response, isNew));
    else
        Preset(response);
}

void UIKelintaMultiplyPanel::Preset(const GameArgs& args)
{
    // Kept for Reuse, which plays the same arguments again.
    reusableArgs = args;
    Panels().GoLoadingPanel(false);
    answerTimerTotal = answerTimer = Chosen().GameTime();
    blockExit = false;
    // An empty optional starts nothing, but the loading panel is closed and the exit open by now,
    // so the game can be left. `args` must hold the optional itself; a bare response would make
    // the cast throw.
    if (const auto response = std::any_cast<Response>(args))
        InitGame(*response);
}

void UIKelintaMultiplyPanel::InitGame(const SequenceMultiplyResponse& response)
{
    // A timer left from the last example would switch off the knuckles in the middle of this one.
    showTimeCrt.Stop();
    _example.response = response;
    ClearAnswer();
    Beads().ToggleKnuckles(true);
    Beads().SetFactor(response.factor);
    Beads().AnimateNumber(response.abacus);

    // Entries left from the last example would otherwise hold this one open.
    activeCallbacks.Reset();
    activeCallbacks.Add(CallbackAction::Start);
    Session::I()->StartTimer();
    _awaitsAnswer = true;
    // A display time of 0 means no limit.
    if (Chosen().ShowTime() != 0)
        showTimeCrt = Invoke([] { Beads().ToggleKnuckles(false); }, Chosen().ShowTime());

    numpadInput->Init(answerInput, this);
    // The strategy works on its own copy, so it needs this example before an answer can be judged.
    game->Init(_example);
}

void UIKelintaMultiplyPanel::OnFrame()
{
    // The countdown runs in automatic homework only. Elsewhere answerTimer stays at its total, and
    // SecondsUsed gives 0.
    if (!_awaitsAnswer || !IsAutoHomework())
        return;
    // With 45 of 60 seconds left the bar is filled to 0.75.
    timerImage->SetFillAmount(answerTimer / answerTimerTotal);
    answerTimer -= Time::Delta();
    // When time runs out, whatever the field holds is submitted as if by the button.
    if (answerTimer <= 0)
        OnManualSubmit();
}

void UIKelintaMultiplyPanel::OnDisable()
{
    // A reply that came after this would start an example on a panel that is no longer shown.
    _request.Renew();
    _awaitsAnswer = false;
    StopListeningToDevice();
}

void UIKelintaMultiplyPanel::OnManualSubmit()
{
    // The button, the countdown and the device's button all come through here, so this one check
    // covers a press with no example open or with the pad hidden.
    if (_awaitsAnswer && numpadInput->MyObject().IsActive())
        numpadInput->OnSubmit();
}

void UIKelintaMultiplyPanel::OnSubmit()
{
    // Reads and clears the flag in one step, so a second submission, such as the countdown ending
    // just after a press, does nothing.
    if (!std::exchange(_awaitsAnswer, false))
        return;
    // Stays shut until Preset opens it for the next try or example, or Notify does after a
    // failure.
    blockExit = true;
    // Must come before ConfirmAnswer: automatic homework may write the right product into the
    // field, and the device would then be told that a wrong answer was right.
    if (TestStepGameManager::IsStepGameActive())
        SubmitToDevice();
    numpadInput->SetInteractable(false);
    game->ConfirmAnswer(SecondsUsed());
}

void UIKelintaMultiplyPanel::Notify(bool isOk, CallbackAction action)
{
    if (!isOk) {
        // The example cannot end by itself now, so the way out must open.
        ActiveCallbacks::ReportFailure(action);
        blockExit = false;
        return;
    }
    const bool isPlaying = IsActive() && multiplyGamePanel.IsActive() && DisplayController::I();
    // Finish is called first, so the entry is ticked off even when the panel is hidden. The
    // strategy goes on only after the last entry, and only while the game is on screen.
    if (!activeCallbacks.Finish(action) || activeCallbacks.IsNotEmpty() || !isPlaying)
        return;
    const std::shared_ptr<IGame> current = game; // The end of its set may start the next one.
    current->RestConfirmAnswer(gameCount);
    UpdateInGameCountText();
}

void UIKelintaMultiplyPanel::OnAcceptReplay()
{
    Replay::OnAcceptReplay();
    // A device takes a while to get ready, and the first try's reaction must not end the example meanwhile.
    activeCallbacks.Reset();
    activeCallbacks.Add(CallbackAction::Start);
    repeatText.SetActive(true);
    StartBlinking();
    Session::I()->RevertTimer();
    SceneCamera::FlyTo(SceneCameraPlace::GameActionOverallView);
    SequenceReceived(_example.response, false);
}

void UIKelintaMultiplyPanel::OnDenyReplay()
{
    Replay::OnDenyReplay();
    // The declined try makes the first answer final, so it is registered here after all. The entry
    // holds the example open until the save is reported.
    activeCallbacks.Add(CallbackAction::DataSave);
    // Text that is no number is registered as -1.
    const int answer = Numbers::ParseInt(answerInput->Text().trimmed()).value_or(-1);
    Singleton<IHomeworkRounds>::I()->RegisterResult(GameType::Multiply, this, _example.Product(), answer, SecondsUsed(),
                                                    _example.response.factor);
}

void UIKelintaMultiplyPanel::DeactivateReplay()
{
    anotherTry = false;
    // Ticked off directly and not through Notify, so this alone never moves on to the next
    // example.
    activeCallbacks.Finish(CallbackAction::SubmitWait);
    anotherTryPanel.SetActive(false);
}

void UIKelintaMultiplyPanel::Finish(QVector2D gameStat)
{
    _awaitsAnswer = false;
    Session::I()->PlayingStopped();
    GameTypeIndicator::I()->ToggleTrigger(true);
    showTimeCrt.Stop();
    // The action is taken out before it runs, so it cannot run twice, and a game that it starts
    // can store a new one. Without an action the panel returns to its own first screen.
    if (returnAction)
        std::exchange(returnAction, {})(gameStat);
    else
        Init();
}

void UIKelintaMultiplyPanel::OnReset()
{
    // The reset comes first because the counter is then read from the settings.
    Chosen().ResetMultiplication();
    UpdateGameCount(Chosen().GamesToPlay());
}

void UIKelintaMultiplyPanel::HideAllSubPanels()
{
    Panels().ShowARPanel(true);
    firstPanel.SetActive(true);
    multiplyGamePanel.SetActive(false);
    SceneCamera::FlyTo(SceneCameraPlace::PreGame);
    // No pad is bound until InitWithNumpad or OnStartGame has supplied one.
    if (numpadInput)
        numpadInput->MyObject().SetActive(false);
}

void UIKelintaMultiplyPanel::ActivateGamePanel()
{
    Panels().ShowARPanel(false);
    firstPanel.SetActive(false);
    multiplyGamePanel.SetActive(true);
    numpadInput->Init(answerInput, this);
    numpadInput->SetInteractable(false); // Until there is an example to answer.
    UpdateInGameCountText();
}

void UIKelintaMultiplyPanel::ClearAnswer() const
{
    answerInput->SetText({});
    answerInput->SetColor(Theme::Ink());
}

void UIKelintaMultiplyPanel::UpdateGameCount(int count)
{
    gameCount = count;
    UpdateInGameCountText();
}

void UIKelintaMultiplyPanel::UpdateInGameCountText() const
{
    const bool isShown = Session::I()->HomeworkType != HomeworkType::Auto && !Session::I()->IsGuest();
    inGameCountBckg.SetActive(isShown);
    inGameCountText->SetText(isShown ? QString::number(gameCount) : QString());
}

bool UIKelintaMultiplyPanel::IsAutoHomework()
{
    // The homework type counts only while homework is set.
    return Session::I()->IsHomeworkSet() && Session::I()->HomeworkType == HomeworkType::Auto;
}

bool UIKelintaMultiplyPanel::QuitIfActive()
{
    if (!IsActive())
        return false;
    OnQuitButton();
    return true;
}

void UIKelintaMultiplyPanel::OnQuitButton()
{
    // Unlike OnGameQuit, this ignores blockExit and does not tell the strategy; the device's game
    // is ended directly.
    StopListeningToDevice();
    TestStepGameManager::EndGame();
    OnReset();
    GameSelection::I()->GoStandardGames();
    GameTypeIndicator::I()->ResetIndicator();
}

void UIKelintaMultiplyPanel::OnGameQuit()
{
    if (blockExit)
        return;
    StopListeningToDevice();
    TestStepGameManager::EndGame();
    // The temporary copy keeps the strategy alive until OnInterrupt returns, even if `game` is
    // replaced meanwhile.
    std::shared_ptr(game)->OnInterrupt();
}

void UIKelintaMultiplyPanel::OnHelp() const
{
    AudioController& audio = *AudioController::I();
    // A help phrase that is still playing is not started over.
    if (!audio.ASource->IsPlaying())
        audio.PlayMultiplyHelp(_example.response.factor);
}

void UIKelintaMultiplyPanel::OnHomework()
{
    Singleton<IExerciseMenu>::I()->OnHomeworkLoad();
}
void UIKelintaMultiplyPanel::GoStatPanel()
{
    Panels().GoKelintaStatPanel(true);
}
void UIKelintaMultiplyPanel::FeedbackToggle()
{
    Panels().FeedbackToggle(true);
}

// Readies the device before the example is shown. The response is taken by value because the
// routine goes on after SequenceReceived has returned.
Routine UIKelintaMultiplyPanel::PlayWithDevice(SequenceMultiplyResponse response, bool isNew)
{
    // After a skipped reaction, the last example's end is still to come, and would end this one.
    if (_endingDeviceGame) {
        _endingDeviceGame.Stop();
        TestStepGameManager::EndGame();
    }
    // The handlers are added anew for each example, so the earlier ones must go first.
    StopListeningToDevice();
    EKManager::I()->OnDigitsChanged.Subscribe(this, [this](EKelinta&, int value) {
        // Once the answer is submitted, moving the device's beads no longer changes the field.
        if (_awaitsAnswer)
            answerInput->SetText(QString::number(value));
    });
    EKManager::I()->OnButtonPressed.Subscribe(this, [this] { OnManualSubmit(); });
    Panels().GoLoadingPanel(false);

    // A device that goes away meanwhile leaves the example to the number pad.
    const int product = MultiplyInit{this, response}.Product();
    const RoutineHandle start = StartRoutine(TestGameHelper::StartOtherGame(product, Chosen().ShowTime(), isNew, {}));
    // Waits until the start routine has ended or the device is gone. Both lead on to Preset, so
    // the example is played either way.
    co_await While([&] { return start && EKManager::IsSelectedConnected(); });
    start.Stop();
    // A window still open after a broken start would stay over the example.
    if (TestGameHelper::CheckNulifyWindow())
        TestGameHelper::NullifyWindowTurn(false);
    Preset(Response(response));
}

void UIKelintaMultiplyPanel::SubmitToDevice()
{
    TestStepGameManager::ShowNumberHint(_example.Product(),
                                        Numbers::ParseInt(answerInput->Text()) == _example.Product());
    // Run by PersistentHost() and not by this panel. The handle lets PlayWithDevice end the
    // device's game early when the next example comes sooner.
    _endingDeviceGame = PersistentHost()->Invoke(&TestStepGameManager::EndGame, EndGameDelay);
}

void UIKelintaMultiplyPanel::StopListeningToDevice()
{
    // Without a device manager there is nothing to unsubscribe from.
    if (auto* devices = EKManager::I()) {
        devices->OnDigitsChanged.Unsubscribe(this);
        devices->OnButtonPressed.Unsubscribe(this);
    }
}
