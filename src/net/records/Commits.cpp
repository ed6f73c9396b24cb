/*
 * Turns played steps and a homework's options into JSON for the server, working on copies so that
 * the played sequence stays unchanged.
 */
#include "net/records/Commits.h"

namespace Api::Types {

CommitOperations::CommitOperations(const std::vector<Operation>& played)
{
    qint64 total = 0;
    for (const Operation& step : played) {
        // Takes the planned time, since `time` may have changed during play.
        Operation& copy = operations.emplace_back(step.GetNumber(), step.startTime);
        // The total before the step goes in front of its signed text: +5, -3 becomes "0+5", "5-3".
        copy.operation = QString::number(total) + step.operation;
        total += step.GetNumber();
    }
}

CommitSeq::CommitSeq(const Homework& homework)
    : Type(homework.HomeworkType()), Width(homework.width), Inline(homework.inline_), Eabacus(homework.eabacus),
      Symmetric(homework.symmetric), Rounding(homework.rounding), Base(homework.base)
{}

QString CommitSeq::GetJson() const
{
    return JsonEx::ToText({{"Type", ToString(Type)},
                           {"Width", Width},
                           {"Inline", Inline},
                           {"Eabacus", Eabacus},
                           {"Symmetric", Symmetric},
                           {"Rounding", Rounding},
                           {"Base", Base}});
}

} // namespace Api::Types
