#include "net/records/HomeworkResult.h"

#include "foundation/text/Numbers.h"
#include "net/api/HomeworkApi.h"

namespace Api::Types {

HomeworkResult::HomeworkResult(const GameSequence& sequence, int givenAnswer, float seconds, bool hint, bool isRepeat)
    : result(sequence.GetResult() == givenAnswer && !hint), time(Numbers::RoundToInt(seconds)), repeat(isRepeat),
      answer(QString::number(givenAnswer))
{
    if (sequence.gameType == GameType::Mult) {
        const qint64 multTime = HomeworkApi::currentHomework.value_or(Homework()).multTime();
        seq << sequence.multValue + u';' + QString::number(multTime * 1000);
        return;
    }
    for (const Operation& step : sequence.operations)
        seq << step.operation + u';' + QString::number(step.startTime);
}

} // namespace Api::Types
