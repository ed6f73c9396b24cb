#include "net/records/OldApiRecords.h"

#include "foundation/text/Numbers.h"

int AutoHomeworkMap::CountAllCycles(const QString& cyclesDone)
{
    return Numbers::ParseInt(cyclesDone.section(u'/', 1)).value_or(0);
}
