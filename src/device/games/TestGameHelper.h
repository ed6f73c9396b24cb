#pragma once

#include "engine/core/Callback.h"
#include "engine/routines/Task.h"
#include "net/exercise/GameSequence.h"

/// The routines with which the exercise panels start a step game and wait for the device. Without a device most of
/// them wait for ever: whoever starts one also stops it.
namespace TestGameHelper {

// These end when the devices are ready and have told when they show the first step.
Routine StartAndWaitSimulator(std::vector<int> sequence, bool eabacus, bool isInline, float delay, bool needZeroPopup);
Routine StartAndWaitSimulators(QStringList macs, std::vector<int> sequence, bool eabacus, bool isInline, float delay,
                               bool showHints, bool rawSeq);
Routine StartAndWaitHomework(GameSequence sequence, bool eabacus, bool isInline, bool showHints);
Routine StartAndWaitMultHomework(GameSequence sequence, bool eabacus, bool isInline, bool showHints);
/// A game whose only step is its answer.
Routine StartOtherGame(int correctN, float delay, bool needZeroPopup, Action callback);
Routine StartOtherGames(QStringList macs, std::vector<int> sequence, bool eabacus, float delay, Action callback,
                        bool showHints, bool rawSeq);

/// Asks the student to clear the beads, for as long as they show a number.
Routine WaitZeroNumber();
/// Moves the device to the step and starts the step's timer.
Routine WaitStep(int index);
Routine WaitSteps(int index);
/// Ends with the right answer or a hint, or after `time` seconds if this is the end or neither flag forbids that.
/// `needDelay` then waits out the rest of `time`.
Routine WaitAnswer(int correctAnswer, float time, bool isEnd, bool needDelay, bool disableTimer);

/// Words the lesson panel's request; 0 asks to clear the abacus.
void SetNullifyWindowText(int number);
void NullifyWindowTurn(bool value);
bool CheckNulifyWindow();
void StartTimer();

// The monitor's timing lines.
void SaveGmStepStartTimer();
void ShowGmStepTimer();
void ShowWaitUserInputTimer();

} // namespace TestGameHelper
