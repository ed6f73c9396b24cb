/*
 * Routes calls from the rest of the program to the step games of the devices. A start turns
 * numbers, homework or lesson exercises into a step list and gives it to each selected game;
 * single queries and commands go through OnGame to the last-used device. Games are looked up anew
 * on every call and not kept here. The state shared between calls is the list of selected devices
 * and the map from lesson state to first step, which has to be filled by a lesson start before
 * lesson steps can be found.
 */
#include "device/games/TestStepGameManager.h"

#include "device/EKManager.h"
#include "device/EKUtils.h"
#include "device/games/TestStepGame.h"
#include "device/link/EKelinta.h"
#include "device/registry/EKConfig.h"
#include "device/roles/DeviceRoles.h"
#include "engine/platform/Edition.h"
#include "net/api/HomeworkApi.h"
#include "net/exercise/GameSequence.h"
#include "net/records/Homework.h"

namespace {

// Length of the countdown in seconds, which GetLedFirstDelay takes off the time left until the
// device starts.
constexpr float CountdownSeconds = 4.0f;

/// Calls a method of the last-used device's game; without one, gives the result type's zero.
template <class Method, class... Args>
auto OnGame(Method method, Args... args)
{
    using Result = std::remove_cvref_t<std::invoke_result_t<Method, TestStepGame&, Args...>>;
    // Method may also be a data member such as wasHint. Invoking that yields a reference, so the
    // reference is stripped to return a plain value that does not depend on the game's lifetime.
    TestStepGame* game = TestStepGameManager::GetTestGame();
    return game ? std::invoke(method, *game, args...) : Result();
}

} // namespace

void TestStepGameManager::Start(const std::vector<LessonExercise>& states)
{
    StepLists::LessonSteps lesson = StepLists::FromLesson(states);
    // Stored before the games start, because ChangeStep and GetStepForCurrentLesson translate
    // lesson states through it. The steps are a separate member and remain intact after this move.
    _firstStepOfState = std::move(lesson.firstStepOfState);
    Start(lesson.steps);
}

void TestStepGameManager::Start(const std::vector<GameStep>& steps)
{
    StartOnSelected(steps, true, false);
}

void TestStepGameManager::StartCurrentLesson()
{
    if (const auto* lesson = Singleton<IDeviceLesson>::I())
        Start(lesson->LessonExercises());
}

void TestStepGameManager::StartSimulators(const std::vector<int>& sequence, float delay, bool eabacus, bool isInline,
                                          bool showHints, bool rawSeq)
{
    StartOnSelected(StepLists::FromNumbers(sequence, delay, eabacus, rawSeq), showHints, isInline);
}

void TestStepGameManager::StartHomework(const GameSequence& sequence, bool eabacus, bool isInline, bool isMult,
                                        bool showHints)
{
    // Without a current homework the step of a multiplication gets a time of 0; the other kind of
    // homework does not use this record.
    const auto& homework = HomeworkApi::currentHomework;
    StartOnSelected(isMult ? StepLists::FromProduct(sequence.GetResult(), homework ? homework->multTime() : 0)
                           : StepLists::FromHomework(sequence, eabacus, isInline),
                    showHints, isInline);
}

void TestStepGameManager::StartOnSelected(const std::vector<GameStep>& steps, bool showHints, bool isInline)
{
    // Every game takes its own copy of the steps and, as no hash is given, asks for its own. The
    // timers start paused and run once StartTimer is called.
    ApplyToSelectedGames([&](TestStepGame& game) { game.StartGame(steps, std::nullopt, true, showHints, isInline); });
}

void TestStepGameManager::EndGame()
{
    ApplyToSelectedGames(&TestStepGame::EndGame);
}

void TestStepGameManager::ChangeStep(int currentState)
{
    ApplyToSelectedGames([currentState](TestStepGame& game) {
        const auto* lesson = Singleton<IDeviceLesson>::I();
        if (!game.IsStepGameActive()) {
            StartCurrentLesson();
        } else if (lesson && _firstStepOfState.contains(currentState)) {
            // The bounds check guards just the log line; the step itself comes from the map, and a
            // state without an entry is ignored.
            const std::vector<LessonExercise> states = lesson->LessonExercises();
            if (currentState < std::ssize(states))
                TestStepGame::Log(JsonEx::ToText(Json(states[currentState].operations)));
            game.ChangeStep(_firstStepOfState.at(currentState));
        }
    });
}

std::optional<int> TestStepGameManager::GetStepForCurrentLesson(int operationIndex)
{
    const auto* lesson = Singleton<IDeviceLesson>::I();
    const auto first = lesson ? _firstStepOfState.find(lesson->CurrentLessonState()) : _firstStepOfState.end();
    // The state's first step comes before its operations, hence the extra 1: if the state begins
    // at step 6, operation 0 is step 7 and operation 2 is step 9.
    return first != _firstStepOfState.end() ? std::optional(first->second + operationIndex + 1) : std::nullopt;
}

bool TestStepGameManager::CheckCurrentStepLesson(int index)
{
    return OnGame(&TestStepGame::CheckCurrentStepLesson, index);
}

bool TestStepGameManager::ChangeStepSimulator(int operationIndex)
{
    return OnGame(&TestStepGame::ChangeStepSimulator, operationIndex);
}

bool TestStepGameManager::ChangeStepSimulators(int operationIndex)
{
    bool allThere = true;
    // The compound assignment does not short-circuit, so each game is asked to move even after one
    // was found elsewhere. With no selected game the result stays true.
    ApplyToSelectedGames([&](TestStepGame& game) { allThere &= game.ChangeStepSimulator(operationIndex); });
    return allThere;
}

void TestStepGameManager::ShowHint()
{
    OnGame(&TestStepGame::ShowCurrentHint);
}

void TestStepGameManager::ShowNumberHint(qint64 number, bool showCorrect)
{
    // The false makes the device take the forced hint step instead of staying on the current one.
    OnGame(&TestStepGame::ShowNumberHint, number, showCorrect, false);
}

void TestStepGameManager::ShowNumberHints(qint64 number, bool showCorrect, bool toNextStep)
{
    ApplyToSelectedGames([=](TestStepGame& game) { game.ShowNumberHint(number, showCorrect, toNextStep); });
}

void TestStepGameManager::DisableHint()
{
    OnGame(&TestStepGame::DisableHint);
}

void TestStepGameManager::DisableHints()
{
    ApplyToSelectedGames(&TestStepGame::DisableHint);
}

void TestStepGameManager::DisableHintAndEnd()
{
    OnGame(&TestStepGame::DisableHintAndEnd);
}

bool TestStepGameManager::IsWasHint()
{
    return OnGame(&TestStepGame::wasHint);
}

void TestStepGameManager::SetWasHint(bool wasHint)
{
    // OnGame calls a method or reads a member, so storing a value needs the pointer itself.
    if (TestStepGame* game = GetTestGame())
        game->wasHint = wasHint;
}

void TestStepGameManager::SetTimeoutMatch(quint16 value)
{
    OnGame(&TestStepGame::SetTimeoutMatch, value);
}

void TestStepGameManager::SetCorrectAnswers(int value, float time)
{
    ApplyToSelectedGames([=](TestStepGame& game) { game.SetCorrectAnswer(value, time); });
}

TestStepGame* TestStepGameManager::GetTestGame()
{
    // The address is read on each call, so the singular operations follow a change of the
    // last-used device.
    const auto games = GetTestGames({EKConfig::LastMAC()});
    return games.empty() ? nullptr : games.front();
}

std::vector<TestStepGame*> TestStepGameManager::GetTestGames(const QStringList& macs)
{
    std::vector<TestStepGame*> games;
    // Without a manager the list is empty, which GetTestGame turns into null.
    if (EKManager::I())
        EKManager::I()->ApplyToMacs(macs, [&](EKelinta& link) { games.push_back(link.testStepGame.get()); });
    return games;
}

int TestStepGameManager::CurrentValue()
{
    return OnGame(&TestStepGame::currentValue);
}

bool TestStepGameManager::IsGameStopped()
{
    return OnGame(&TestStepGame::GameStopped);
}

bool TestStepGameManager::IsStepGameActive()
{
    return OnGame(&TestStepGame::IsStepGameActive);
}

bool TestStepGameManager::CheckState(TestStepState state)
{
    return OnGame(&TestStepGame::CheckState, state);
}

bool TestStepGameManager::CheckReadyState()
{
    return OnGame(&TestStepGame::CheckReadyState);
}

bool TestStepGameManager::CheckReadyStates(const QStringList& macs)
{
    // An empty list counts as ready, unlike the single check above, which is false without a
    // device.
    return std::ranges::all_of(GetTestGames(macs), &TestStepGame::CheckReadyState);
}

bool TestStepGameManager::CheckLessonReadyState()
{
    return OnGame(&TestStepGame::CheckLessonReadyState);
}

float TestStepGameManager::GetLedFirstDelay()
{
    const quint64 start = OnGame(&TestStepGame::GetLedStartTime);
    const quint64 now = EKUtils::GetNowUnixTime();
    // The times are unsigned, so a start in the past must be sorted out before the subtraction,
    // which would wrap round. A start 10 s ahead gives 6 s, and one 3 s ahead gives 0.
    return start > now ? std::max(0.0f, static_cast<float>(start - now) / 1000.0f - CountdownSeconds) : 0.0f;
}

std::optional<int> TestStepGameManager::GetCurrentStepIndex()
{
    const TestStepGame* game = GetTestGame();
    // An empty result tells a missing device from a device at step 0.
    return game ? std::optional(game->GetCurrentStep()) : std::nullopt;
}

GameStep* TestStepGameManager::GetStep(int step)
{
    return OnGame(&TestStepGame::GetStep, step);
}

void TestStepGameManager::ApplyToSelected(const std::function<void(EKelinta&)>& action)
{
    // The teacher's choice rests on the list from SetMacs alone and does not ask for a connection
    // here; the student's needs both the connection and the last-used address.
    const auto isSelected = [ownMac = EKConfig::LastMAC()](const EKelinta& link) {
        return Edition::Current().switches.IS_TEACHER_APP ? _macs.contains(link.MAC())
                                                          : link.IsConnected() && link.MAC() == ownMac;
    };
    if (EKManager::I())
        EKManager::I()->ApplyToAll(action, isSelected);
}

void TestStepGameManager::ApplyToSelectedGames(const std::function<void(TestStepGame&)>& action)
{
    ApplyToSelected([&](EKelinta& link) { action(*link.testStepGame); });
}
