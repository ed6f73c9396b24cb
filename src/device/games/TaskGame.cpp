#include "device/games/TaskGame.h"

#include "device/EKUtils.h"

#include <limits>
#include <numeric>

TaskGame::TaskGame(float startDelaySeconds) : startDelay(static_cast<quint64>(startDelaySeconds * 1000.0f)) {}

TaskGame::TaskGame(std::optional<GameSequence> sequence, float startDelaySeconds) : TaskGame(startDelaySeconds)
{
    rawSequence = std::move(sequence);
}

quint16 TaskGame::ToTimeout(float milliseconds)
{
    return static_cast<quint16>(std::clamp<float>(milliseconds, 0, std::numeric_limits<quint16>::max()));
}

quint64 TaskGame::GetStartTime() const
{
    return EKUtils::GetNowUnixTime() + startDelay;
}

GameSequence TaskGame::GetSequence() const
{
    return rawSequence ? *rawSequence : GameSequence::FromItemsMs(sequence, speed);
}

QStringList TaskGame::GetSequenceStrings() const
{
    return GetSequence().GetSequenceStrings(inString, "x");
}

TestTaskOptions TaskGame::PrepareForDevices()
{
    std::vector<int> targets = Targets();
    const float budget = TimeBudget();
    if (inMind) {
        targets = {targets.empty() ? 1 : targets.back()};
        timeoutCheck = ToTimeout(budget);
        timeoutsMultipliers = {1};
    }
    const quint64 startTime = GetStartTime();
    return {.testHash = testHash,
            .sequence = std::move(targets),
            .timeoutsMultipliers = timeoutsMultipliers,
            .inString = inString,
            .startTime = startTime,
            .endTime = startTime + static_cast<quint64>(budget),
            .timeoutHint = inMind ? quint16{0} : timeoutHint,
            .timeoutCheck = timeoutCheck};
}

std::vector<int> TaskGame::Targets()
{
    std::vector<int> targets;
    if (multiply()) {
        targets = rawSequence ? rawSequence->GetMultResults() : targets;
        sequence.clear();
        for (const int product : targets)
            sequence << (product > 0 ? "+" : "") + QString::number(product);
        return targets;
    }
    using Limits = std::numeric_limits<int>;
    qint64 sum = 0;
    for (const QString& entry : std::as_const(sequence)) {
        sum += entry.section(':', 0, 0).toInt();
        targets.push_back(static_cast<int>(std::clamp<qint64>(sum, Limits::min(), Limits::max())));
    }
    return targets;
}

float TaskGame::TimeBudget() const
{
    constexpr int MostMultipliersWithHints = 9;
    float budget = 0.0f;
    for (qsizetype i = 0; i < sequence.size(); ++i) {
        const int multiplier = i < std::ssize(timeoutsMultipliers) ? timeoutsMultipliers[i] : 1;
        budget += static_cast<float>(multiplier * timeoutCheck);
    }
    if (!inString && std::reduce(timeoutsMultipliers.begin(), timeoutsMultipliers.end()) <= MostMultipliersWithHints)
        budget += static_cast<float>(sequence.size() * timeoutHint);
    return budget;
}
