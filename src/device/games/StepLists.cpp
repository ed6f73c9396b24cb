#include "device/games/StepLists.h"

#include "net/exercise/GameSequence.h"

namespace {

constexpr int MindMilliseconds = 4000;

int Milliseconds(float seconds)
{
    return static_cast<int>(seconds * 1000.0f);
}

std::vector<GameStep> MarkLast(std::vector<GameStep> steps)
{
    if (!steps.empty())
        steps.back().isLastStep = true;
    return steps;
}

void AppendState(std::vector<GameStep>& steps, const LessonExercise& state, int stateIndex)
{
    const int time = static_cast<int>(state.checkTime) * 1000;
    int position = -1;
    const auto add = [&](qint64 target, bool isFirst, bool isLast) {
        steps.push_back({target, time, stateIndex, position++, isFirst, isLast});
    };

    const bool isMind = state.kind == LessonExercise::Kind::Mind;
    if (isMind || !state.setFirst)
        add(0, true, false);
    qint64 sum = 0;
    for (qsizetype i = 0; i < state.operations.size(); ++i) {
        sum += state.operations[i].section(':', 0, 0).toInt();
        if (!isMind)
            add(sum, i == 0, i + 1 == state.operations.size());
    }
    if (isMind)
        add(sum, true, true);
}

} // namespace

StepLists::LessonSteps StepLists::FromLesson(const std::vector<LessonExercise>& states)
{
    LessonSteps lesson;
    for (int index = 0; index < std::ssize(states); ++index) {
        if (states[index].kind == LessonExercise::Kind::None)
            continue;
        lesson.firstStepOfState[index] = static_cast<int>(lesson.steps.size());
        AppendState(lesson.steps, states[index], index);
    }
    return lesson;
}

std::vector<GameStep> StepLists::FromNumbers(const std::vector<int>& sequence, float delay, bool eabacus, bool rawSeq)
{
    std::vector<GameStep> steps;
    qint64 sum = 0;
    for (const int number : sequence) {
        sum += number;
        if (rawSeq || eabacus)
            steps.push_back({rawSeq ? number : sum, Milliseconds(delay)});
    }
    if (!rawSeq && !eabacus)
        steps.push_back({sum, Milliseconds(delay)});
    return MarkLast(std::move(steps));
}

std::vector<GameStep> StepLists::FromHomework(const GameSequence& sequence, bool eabacus, bool isInline)
{
    std::vector<GameStep> steps;
    qint64 sum = 0;
    for (const Operation& operation : sequence.operations) {
        sum += operation.GetNumber();
        if (eabacus)
            steps.push_back({sum, isInline ? Milliseconds(sequence.TotalTime()) : operation.time});
    }
    if (!eabacus)
        steps.push_back({sum, MindMilliseconds});
    return MarkLast(std::move(steps));
}

std::vector<GameStep> StepLists::FromProduct(int product, int seconds)
{
    return MarkLast({{product, seconds * 1000}});
}
