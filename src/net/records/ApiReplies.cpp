/*
 * Gets the count by handing the `cycles_done` text to AutoHomeworkMap.
 */
#include "net/records/ApiReplies.h"

#include "net/records/OldApiRecords.h"

namespace Api {

int AutoHWMapAltResponse::AllCyclesCount() const
{
    return AutoHomeworkMap::CountAllCycles(cycles_done);
}

} // namespace Api
