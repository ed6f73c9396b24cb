#pragma once

#include "device/games/GameStep.h"
#include "device/protocol/DeviceReplies.h"
#include "engine/core/Owner.h"
#include "engine/routines/Task.h"

class EKelinta;
class EKManager;

/// The step game of one device. The application names one target at a time, and the device reports how the student
/// fares. A command only records what is wanted: the link sends it with its next tick, or after the next report.
class TestStepGame
{
public:
    /// The link owns its game.
    TestStepGame(EKelinta& link, EKManager& manager);
    ~TestStepGame();
    Q_DISABLE_COPY_MOVE(TestStepGame)

    void Init();
    void DeInit();

    /// Ends whatever the device is playing, waits until it is idle, and sends the first step.
    void StartGame(std::vector<GameStep> steps, std::optional<quint32> gameHash, bool startAndPause, bool showHints,
                   bool isInline);
    /// Also calls off a start that still waits.
    void EndGame();
    void ChangeStep(int step);
    /// These tell whether the device is at that operation, and ask it to go there when it is not.
    bool ChangeStepSimulator(int operationIndex);
    bool CheckCurrentStepLesson(int operationIndex);

    void ShowCurrentHint();
    /// Lights `number`, or without `showCorrect` one that the beads do not show. Unless `toNextStep`, the game ends.
    void ShowNumberHint(qint64 number, bool showCorrect, bool toNextStep);
    void DisableHint();
    void DisableHintAndEnd();
    void ResetWasHints() { wasHint = false; }
    void SetTimeoutMatch(quint16 value) { timeOutMatch = value; }
    /// Waiting for the answer began `time` seconds ago.
    void SetCorrectAnswer(int value, float time);

    /// Sends what is wanted of the device, now.
    void SendTestStep1() { SendCurrentStep(_testMode, false); }

    /// Once a frame.
    void UpdateTimer();
    void StartTimer();
    void StopTimer() { _pause = true; }
    /// Reports the end of the last step, once.
    bool CheckEnd();

    int GetCurrentStep() const { return _currentStep; }
    /// Null outside the list; valid until the next game starts.
    GameStep* GetStep(int step);
    /// Unix milliseconds at which the device shows the first step; 0 until it has told.
    quint64 GetLedStartTime() const { return _ledStartTime; }
    bool IsStepGameActive() const;
    bool GameStopped() const;
    bool IsLastStep();
    bool CheckState(TestStepState state) const { return _state == state; }
    /// The device has accepted the game and told when it starts.
    bool CheckReadyState() const;
    bool CheckLessonReadyState() const;

    static void Log(const QString& message);

    EKelinta& kelinta;
    quint32 hash = 0;
    quint16 timeOutMatch = 0;
    /// The number on the beads.
    int currentValue = 0;
    bool wasHint = false;
    std::optional<TestFlags> testFlags;
    /// The answer that is waited for, and the seconds until the beads showed the last target; -1 while they do not.
    int correctAnswer = 0;
    float lastCorrectTime = -1.0f;

private:
    Routine StartWhenIdle(std::vector<GameStep> steps, std::optional<quint32> gameHash, bool startAndPause,
                          bool showHints, bool isInline);
    void Request(TestMode mode);
    void SendCurrentStep(TestMode mode, bool wait);
    void SendTestStep(int offset, qint64 target);
    void CheckTimeLimit(double elapsed);

    void OnStatusStep(const MsgStatus& status);
    void FollowStep(int step);
    void FollowState(const MsgStatus& status);
    void OnTestStateChanged(TestStepState state);
    void OnDigitsChanged(int value);
    void OnTestFlagChanged(TestFlags flags);

    QPointer<EKManager> _manager;
    Lifetime _subscriptions;
    RoutineHandle _starting;

    std::vector<GameStep> _steps;
    bool _showHints = false;
    bool _inline = false;

    // What is wanted of the device, until it reports that step.
    std::optional<int> _stepToSend;
    std::optional<TestMode> _modeToSend;
    TestMode _testMode = TestMode::Step;

    // What the device has reported.
    MsgStatus _lastStatus;
    std::optional<TestStepState> _state;
    int _currentStep = 0;
    quint64 _ledStartTime = 0;

    bool _pause = true;
    bool _isEnding = false;
    double _stepStartedAt = 0.0;
    double _waitingSince = 0.0;
};
