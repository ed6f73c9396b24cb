#pragma once

#include "device/games/StepLists.h"
#include "device/protocol/EKProtocol.h"

#include <functional>
#include <optional>

class EKelinta;
class TestStepGame;

/// The way to the step games for everybody else.
///
/// Plural operations act on the selected devices: the teacher's class, or the student's own device while connected.
/// Singular ones act on the game of the last-used device. Without one, commands do nothing and queries give 0 or false.
class TestStepGameManager
{
public:
    /// The devices of the teacher's current task.
    static void SetMacs(const QStringList& macs) { _macs = macs; }

    static void Start(const std::vector<LessonExercise>& states);
    static void Start(const std::vector<GameStep>& steps);
    static void StartCurrentLesson();
    static void StartSimulators(const std::vector<int>& sequence, float delay, bool eabacus, bool isInline,
                                bool showHints, bool rawSeq);
    static void StartHomework(const GameSequence& sequence, bool eabacus, bool isInline, bool isMult, bool showHints);
    static void EndGame();
    static void EndGames() { EndGame(); }

    /// Goes to the first step of that lesson state, or starts the lesson on a device that plays none.
    static void ChangeStep(int currentState);
    /// None when the current lesson state has no steps.
    static std::optional<int> GetStepForCurrentLesson(int operationIndex);
    // These tell whether the devices are at that step, and ask them to go there when they are not.
    static bool CheckCurrentStepLesson(int index);
    static bool ChangeStepSimulator(int operationIndex);
    static bool ChangeStepSimulators(int operationIndex);

    static void ShowHint();
    static void ShowNumberHint(qint64 number, bool showCorrect);
    static void ShowNumberHints(qint64 number, bool showCorrect, bool toNextStep);
    static void DisableHint();
    static void DisableHints();
    static void DisableHintAndEnd();
    static bool IsWasHint();
    static void SetWasHint(bool wasHint);
    static void ResetWasHints() { SetWasHint(false); }
    static void SetTimeoutMatch(quint16 value);
    static void SetCorrectAnswers(int value, float time);

    /// Games go with their links, so do not keep these across frames.
    static TestStepGame* GetTestGame();
    static std::vector<TestStepGame*> GetTestGames(const QStringList& macs);
    static std::vector<TestStepGame*> GetSelectedTestGames() { return GetTestGames(_macs); }

    static int CurrentValue();
    static bool IsGameStopped();
    static bool IsStepGameActive();
    static bool CheckState(TestStepState state);
    static bool CheckReadyState();
    static bool CheckReadyStates(const QStringList& macs);
    static bool CheckLessonReadyState();
    /// Seconds to wait so that a four-second countdown ends when the device shows its first step.
    static float GetLedFirstDelay();
    static std::optional<int> GetCurrentStepIndex();
    static GameStep* GetStep(int step);

    static void ApplyToSelected(const std::function<void(EKelinta&)>& action);
    static void ApplyToSelectedGames(const std::function<void(TestStepGame&)>& action);

private:
    static void StartOnSelected(const std::vector<GameStep>& steps, bool showHints, bool isInline);

    static inline QStringList _macs;
    static inline std::map<int, int> _firstStepOfState;
};
