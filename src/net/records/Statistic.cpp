#include "net/records/Statistic.h"

#include "foundation/text/Numbers.h"

namespace Api::Types {

Statistic::Statistic(const StatItem& statItem)
    : result(statItem.isCorrect), time(Numbers::RoundToInt(std::trunc(statItem.speed))), isSimulator(true),
      correctAnswers(statItem.correctAnswers), incorrectAnswers(statItem.incorrectAnswers)
{
    game_type = ToString(statItem.gameType);

    // Seven decimals, before the zone.
    const QDateTime& moment = statItem.dateTime;
    date = moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODateWithMs);
    if (const qsizetype point = date.indexOf(u'.'); point >= 0)
        date.insert(point + 4, "0000");
}

float Statistic::GetAverageTime() const
{
    const GameType type = HomeworkType();
    if (type == GameType::GuessNumber)
        return static_cast<float>(time);
    if (type == GameType::Mult || !seq)
        return static_cast<float>(time) * 1000.0f;
    if (seq->isEmpty())
        return std::numeric_limits<float>::quiet_NaN();

    float sum = 0.0f;
    for (const QString& step : *seq)
        sum += static_cast<float>(Numbers::ParseInt(step.section(u';', -1)).value_or(0));
    return sum / static_cast<float>(seq->size());
}

} // namespace Api::Types
