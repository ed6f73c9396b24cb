#pragma once

#include <QtGlobal>

#include <vector>

/// A whole task as one device receives it. Times are milliseconds; `startTime` and `endTime` count from 1970.
struct TestTaskOptions
{
    quint32 testHash = 0;
    std::vector<int> sequence;            ///< The running result that the student must show at each item.
    std::vector<int> timeoutsMultipliers; ///< May be shorter than `sequence`; a missing or zero one counts as 1.
    bool inString = false;
    quint64 startTime = 0;
    quint64 endTime = 0;
    quint16 timeoutHint = 0;
    quint16 timeoutCheck = 0;
};
