/*
 * Keeps what the application wants of one device apart from what the device has reported. Commands
 * go through Request, which stores the mode; SendCurrentStep works out step, mode and target, and
 * a frame leaves when it is called without waiting. Reports enter at OnStatusStep, which follows
 * the step first and the state second and raises events. Reaching the wanted step settles the
 * pending wish, and the reported state decides what UpdateTimer does. StartGame must see the
 * device idle before the new steps replace the old ones.
 */
#include "device/games/TestStepGame.h"

#include "app/AppSettings.h"
#include "app/roles/ISchoolRoom.h"
#include "device/EKManager.h"
#include "device/EKUtils.h"
#include "device/games/TestStepGameManager.h"
#include "device/link/EKelinta.h"
#include "device/protocol/RequestData.h"
#include "device/roles/DeviceRoles.h"
#include "engine/core/Time.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"

using enum TestFlags;

namespace {

constexpr quint16 MatchTimeoutWithHints = 10;
constexpr quint16 MatchTimeoutWithoutHints = 65535;
/// How long a right answer or a hint stays before the step's timer stops.
constexpr double LingerSeconds = 1.0;

bool EarnsBonusTime()
{
    // Outside homework, or when the answer is not given on the abacus, CheckTimeLimit uses the
    // bare time of the step.
    const auto* room = Singleton<IDeviceHomework>::I();
    return ISchoolRoom::mode == Mode::Homework && room && room->IsAnsweredOnAbacus();
}

} // namespace

TestStepGame::TestStepGame(EKelinta& link, EKManager& manager) : kelinta(link), _manager(&manager)
{
    Init();
}

TestStepGame::~TestStepGame()
{
    DeInit();
}

void TestStepGame::Init()
{
    // The manager's events name the link they come from, so a handler runs just for this game's
    // own link. Without the check, the beads of one device would drive the games of the others.
    const auto follow = [this](auto& event, auto handler) {
        event.Subscribe(_subscriptions, [this, handler](const EKelinta& link, const auto& value) {
            if (&link == &kelinta)
                handler(value);
        });
    };
    _subscriptions.Renew();
    follow(_manager->OnStatusStep, [this](const MsgStatusResponse& reply) { OnStatusStep(reply.appMsg); });
    follow(_manager->OnDigitsChanged, [this](int value) { OnDigitsChanged(value); });
    follow(_manager->OnTestStateChanged, [this](TestStepState state) { OnTestStateChanged(state); });
    follow(_manager->OnTestFlagChanged, [this](TestFlags flags) { OnTestFlagChanged(flags); });
}

void TestStepGame::DeInit()
{
    _subscriptions.Renew();
    // The waiting start refers to this object and runs on a host that outlives it, so it has to
    // stop before the game is destroyed.
    _starting.Stop();
}

void TestStepGame::StartGame(std::vector<GameStep> steps, std::optional<quint32> gameHash, bool startAndPause,
                             bool showHints, bool isInline)
{
    wasHint = false;
    // CheckReadyState needs a start time other than 0. Clearing it here, and again once the device
    // is idle, keeps the previous game's time from making the new one look ready.
    _ledStartTime = 0;
    // The list is this game's own copy, so the correction does not add up over several devices.
    // Step times are in milliseconds: a correctedTime of 0.25 adds 250.
    for (GameStep& step : steps)
        step.time += static_cast<int>(AppSettings::correctedTime * 1000.0f);
    // A second start replaces one that still waits; otherwise both would send their first step
    // when the device falls idle.
    _starting.Stop();
    _starting = Component::PersistentHost()->StartRoutine(
        StartWhenIdle(std::move(steps), gameHash, startAndPause, showHints, isInline));
}

Routine TestStepGame::StartWhenIdle(std::vector<GameStep> steps, std::optional<quint32> gameHash, bool startAndPause,
                                    bool showHints, bool isInline)
{
    // Until the device has reported a flag, testFlags is empty and differs from GM_WAIT, so a
    // start also waits for that first report.
    if (testFlags != GM_WAIT) {
        Request(TestMode::EndGame);
        co_await Until([this] { return testFlags == GM_WAIT; });
    }
    // The old list stays in place during the wait, so that late reports of the previous game are
    // still matched with its own steps.
    _steps = std::move(steps);
    _pause = startAndPause;
    _showHints = showHints;
    _inline = isInline;
    hash = gameHash.value_or(EKUtils::GetHash());
    timeOutMatch = showHints ? MatchTimeoutWithHints : MatchTimeoutWithoutHints;
    _currentStep = 0;
    _isEnding = false;
    _ledStartTime = 0;
    _stepToSend.reset();
    // A stored mode takes precedence over the argument of SendCurrentStep. If the EndGame
    // requested above stayed here, the first frame would end the game instead of starting it.
    _modeToSend.reset();
    if (!_steps.empty())
        SendCurrentStep(TestMode::Step, false);
}

void TestStepGame::EndGame()
{
    _starting.Stop();
    Request(TestMode::EndGame);
}

void TestStepGame::ChangeStep(int step)
{
    // Callers repeat their wish until the device arrives, so an identical one is dropped without
    // another log line. If a hint or an end was requested in between, the stored mode differs and
    // the step is asked for again.
    if (_stepToSend == step && _modeToSend == TestMode::Step)
        return;
    _stepToSend = step;
    Log(QString("Переключение на шаг:%1").arg(step));
    Request(TestMode::Step);
}

bool TestStepGame::ChangeStepSimulator(int operationIndex)
{
    if (_currentStep == operationIndex)
        return true;
    ChangeStep(operationIndex);
    return false;
}

bool TestStepGame::CheckCurrentStepLesson(int operationIndex)
{
    const auto* lesson = Singleton<IDeviceLesson>::I();
    const GameStep* step = GetStep(_currentStep);
    if (lesson && step && step->lessonStateIndex == lesson->CurrentLessonState() &&
        step->inLessonIndex == operationIndex)
        return true;
    // A lesson state without steps gives no target, so nothing is requested and the caller goes on
    // getting false.
    if (const auto wanted = TestStepGameManager::GetStepForCurrentLesson(operationIndex))
        ChangeStep(*wanted);
    return false;
}

void TestStepGame::ShowCurrentHint()
{
    const GameStep* step = GetStep(_currentStep);
    Log("Показана подсказка: " + (step ? QString::number(step->tgtNumber) : QString()));
    Request(TestMode::Hint);
}

void TestStepGame::ShowNumberHint(qint64 number, bool showCorrect, bool toNextStep)
{
    GameStep* step = GetStep(_currentStep);
    if (!step)
        return;
    Log(QString("Показана подсказка: %1").arg(number));
    if (!toNextStep)
        step->forceStep = GameStep::HintStep;
    // The wrong target must differ from the beads or the device would see it as reached: beads at
    // 37 give 0, beads at 0 give 9.
    const int notOnTheBeads = currentValue != 0 ? 0 : 9;
    step->tgtNumber = showCorrect ? number : notOnTheBeads;
    ShowCurrentHint();
}

void TestStepGame::DisableHint()
{
    Log("Выключена подсказка");
    Request(TestMode::Step);
}

void TestStepGame::DisableHintAndEnd()
{
    GameStep* step = GetStep(_currentStep);
    if (!step)
        return;
    Log("Выключена подсказка и завершение");
    // The forced step travels with target 0. When the device reports EndStep, FollowStep asks for
    // the end of the game.
    step->tgtNumber = 0;
    step->forceStep = GameStep::EndStep;
    Request(TestMode::Step);
}

void TestStepGame::SetCorrectAnswer(int value, float time)
{
    correctAnswer = value;
    // Moving the start back counts the time already spent: with a time of 1.5, beads that show the
    // last target 2 s from now give a lastCorrectTime of 3.5.
    _waitingSince = Time::Real() - time;
    lastCorrectTime = -1.0f;
}

void TestStepGame::Request(TestMode mode)
{
    _modeToSend = mode;
    SendCurrentStep(mode, true);
}

void TestStepGame::SendCurrentStep(TestMode mode, bool wait)
{
    // A wanted step goes before the reported one, and a wanted mode before the argument.
    int offset = _stepToSend.value_or(_currentStep);
    qint64 target = 0;
    _testMode = _modeToSend.value_or(mode);
    if (GameStep* step = GetStep(offset)) {
        target = step->tgtNumber;
        // A forced step replaces the number that is sent while the target stays that of the
        // original step. It is dropped once the device has reached it, so that it is not sent
        // again.
        if (step->forceStep == _currentStep)
            step->forceStep = 0;
        else if (step->forceStep > 0)
            offset = step->forceStep;
    } else {
        // A step outside the list ends the game: with three steps, asking for step 3 sends EndGame
        // with offset 0.
        _testMode = TestMode::EndGame;
        offset = 0;
    }
    // With wait set, the work above still refreshes _testMode, which SendTestStep1 later passes
    // back in.
    if (!wait)
        SendTestStep(offset, target);
}

void TestStepGame::SendTestStep(int offset, qint64 target)
{
    auto frame = RequestData::TestStepData(static_cast<quint8>(offset), _testMode, hash, target, timeOutMatch);
    if (!frame) {
        // The game cannot go on past a target that the device cannot be told.
        if (!kelinta.gameStepActive)
            return;
        _modeToSend = _testMode = TestMode::EndGame;
        frame = RequestData::TestStepData(0, _testMode, hash, 0, timeOutMatch);
    }
    // Set ahead of the device's own report, so that the game counts as active from the first
    // frame; OnTestFlagChanged later overwrites it with what the device says.
    kelinta.gameStepActive = true;
    kelinta.tickCounter = 0;
    RequestBuilder::Create("SendTestStep").Add(*frame, DataId::None).SendAsFirst(kelinta.requestHelper);
}

void TestStepGame::OnStatusStep(const MsgStatus& status)
{
    // OnTestStateChanged takes the hash and match time from _lastStatus, so the new report is
    // stored before any event is raised.
    const MsgStatus before = std::exchange(_lastStatus, status);
    if (status.matchTime != before.matchTime) {
        Log(QString("Change matchTime: %1, %2")
                .arg(status.matchTime)
                .arg(static_cast<qint64>(status.matchTime - before.matchTime)));
    }
    // The step has to come before the state: FollowState looks up the current step and would
    // otherwise stamp the start time on the previous one.
    if (status.step != _currentStep)
        FollowStep(status.step);
    if (status.state != _state)
        FollowState(status);
    if (status.btnCount != before.btnCount && status.btnCount != 0 && testFlags == GM_STEP) {
        kelinta.Raise(&IEKEvents::OnButtonPressed, status.btnCount);
        Log(QString("Button Pressed: %1").arg(status.btnCount));
    }
    if (_state == TestStepState::WaitStartTime && status.matchTime != 0)
        _ledStartTime = status.matchTime;
}

void TestStepGame::FollowStep(int step)
{
    _currentStep = step;
    _isEnding = false;
    // Reaching some other step leaves the wish in place, to be sent again. The reset also has to
    // precede the EndGame request below, or it would erase it.
    if (_stepToSend == step) {
        _stepToSend.reset();
        _modeToSend.reset();
    }
    if (step == GameStep::EndStep)
        Request(TestMode::EndGame);
    kelinta.Raise(&IEKEvents::OnStepChanged, step);
}

void TestStepGame::FollowState(const MsgStatus& status)
{
    if (status.state == TestStepState::CorrectAnswer)
        kelinta.Raise(&IEKEvents::OnStepCorrect, status.step, static_cast<float>(status.matchTime));
    else if (status.state == TestStepState::HintShow)
        kelinta.Raise(&IEKEvents::OnStepHint, status.step, 0.0f);
    else if (GameStep* step = GetStep(_currentStep); step && status.state == TestStepState::WaitUserInput)
        step->startStepTime = EKUtils::GetNowUnixTime();
    // Listeners to the correct and hint events above still find the old state through CheckState;
    // those to the state event find the new one.
    _state = status.state;
    kelinta.Raise(&IEKEvents::OnTestStateChanged, status.state);
}

void TestStepGame::OnTestStateChanged(TestStepState state)
{
    GameStep* step = GetStep(_currentStep);
    if (state == TestStepState::HintShow) {
        wasHint = true;
    } else if (state == TestStepState::ErrorBadHash) {
        hash = _lastStatus.testHash; // The device ends a game only for the hash that started it.
        Request(TestMode::EndGame);
    } else if (state == TestStepState::CorrectAnswer && step) {
        step->correct = true;
        step->correctMatchTime = _lastStatus.matchTime;
        // A step whose target the beads showed already was never waited for.
        const bool wasAwaited = step->startStepTime != 0;
        // Both times are in Unix milliseconds: a wait that began at 1000 and was matched at 3500
        // gives 2500.
        step->correctTime = wasAwaited ? static_cast<int>(_lastStatus.matchTime - step->startStepTime) : 0;
    }
}

void TestStepGame::OnDigitsChanged(int value)
{
    currentValue = value;
    // The comparison is with the last step's target, whatever step is current. Leaving that number
    // sets the time back to -1.
    if (!_steps.empty())
        lastCorrectTime = value == _steps.back().tgtNumber ? static_cast<float>(Time::Real() - _waitingSince) : -1.0f;
}

void TestStepGame::OnTestFlagChanged(TestFlags flags)
{
    testFlags = flags;
    kelinta.gameStepActive = flags == GM_STEP_START || flags == GM_STEP_STARTING || flags == GM_STEP;
}

void TestStepGame::StartTimer()
{
    _stepStartedAt = Time::Real();
    _pause = false;
}

void TestStepGame::UpdateTimer()
{
    if (_pause)
        return;
    const double elapsed = Time::Real() - _stepStartedAt;
    if (_state == TestStepState::CorrectAnswer) {
        // On the last step CheckEnd reports the end and pauses at once; on an earlier one the
        // answer lingers for a second.
        if (!CheckEnd() && elapsed >= LingerSeconds)
            _pause = true;
    } else if (_state == TestStepState::HintShow) {
        const GameStep* step = GetStep(_currentStep);
        // A hint keeps the timer running until the beads show its number, however long that takes.
        _pause = elapsed >= LingerSeconds && step && step->tgtNumber == currentValue;
    } else if (_state == TestStepState::WaitUserInput) {
        CheckTimeLimit(elapsed);
    }
}

void TestStepGame::CheckTimeLimit(double elapsed)
{
    const GameStep* step = GetStep(_currentStep);
    const auto time = static_cast<float>(step ? step->time : 0);
    // The limit is in milliseconds and elapsed in seconds, so a step time of 5000 runs out after 5
    // s.
    if (elapsed < (EarnsBonusTime() ? AppSettings::GetWithBonusTime(time) : time) / 1000.0f)
        return;
    _pause = true;
    // Outside a lesson the last step is the answer, which no hint gives away.
    if (_showHints && !_inline && (!IsLastStep() || ISchoolRoom::mode == Mode::Lesson))
        ShowCurrentHint();
}

bool TestStepGame::CheckEnd()
{
    // UpdateTimer may come here in every frame, so the flag limits the event to one for each
    // arrival at a step; FollowStep clears it.
    if (_isEnding || !IsLastStep())
        return false;
    _isEnding = _pause = true;
    kelinta.Raise(&IEKEvents::OnLessonStateEnding, wasHint, currentValue);
    return true;
}

GameStep* TestStepGame::GetStep(int step)
{
    return step >= 0 && step < std::ssize(_steps) ? &_steps[step] : nullptr;
}

bool TestStepGame::IsStepGameActive() const
{
    return kelinta.gameStepActive;
}

bool TestStepGame::GameStopped() const
{
    // Before the first report the state is empty and matches none of these, so the game does not
    // count as stopped.
    return _state == TestStepState::WaitStartTime || _state == TestStepState::Stop || _state == TestStepState::End;
}

bool TestStepGame::IsLastStep()
{
    const GameStep* step = GetStep(_currentStep);
    return step && step->isLastStep;
}

bool TestStepGame::CheckReadyState() const
{
    return (testFlags == GM_STEP_START || testFlags == GM_STEP_STARTING) && _ledStartTime != 0;
}

bool TestStepGame::CheckLessonReadyState() const
{
    using enum TestStepState;
    return _state == WaitUserInput || _state == HintShow || _state == CorrectAnswer;
}

void TestStepGame::Log(const QString& message)
{
    DebugEx::Log(StringEx::AddColorTag(message, Colors::Purple, true));
}
