#pragma once

#include "device/protocol/DeviceMessages.h"
#include "foundation/json/Json.h"

// What a pupil's abacus reported, in the form in which it can travel over the classroom socket.

namespace Quillon {

/// A task's summary and its statistics in one.
struct AppMsg
{
    int okNum = 0;
    int okAverageMs = 0;
    int dummy = 0;
    qint64 testHash = 0;
    int a0 = 0, a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0;
    int offset = 0;
    int count = 0;
    std::vector<int> stats;

    JSON_RECORD(AppMsg, okNum, okAverageMs, dummy, testHash, a0, a1, a2, a3, a4, a5, a6, a7, offset, count, stats)
};

struct SummaryJson
{
    AppMsg appMsg;
    bool finalBit = false;
    bool assigned = false;
    bool testClass = false;
    bool isMaster = false;
    bool timeRq = false;
    bool ntpTime = false;
    bool poweringOff = false;
    int dataIdRaw = 0;
    int dataId = 0;

    JSON_RECORD(SummaryJson, appMsg, finalBit, assigned, testClass, isMaster, timeRq, ntpTime, poweringOff, dataIdRaw,
                dataId)
};

/// The state of one pupil's abacus.
struct AbacusInfoResponce
{
    /// Member names count in any letter case. Of the state, only the MAC and the battery level are taken.
    static std::optional<AbacusInfoResponce> Parse(const QString& text);

    int StudentID = 0;
    MsgMyState msgMyState;
};

} // namespace Quillon

/// A pupil's statistics of one task.
struct StatQUOR
{
    int id = 0;
    QString eabacusMAC;
    int lessonId = 0;
    int pupilId = 0;
    int okNum = 0;
    int okAverageMs = 0;
    qint64 testHash = 0;
    std::vector<int> mistakes;
    int mistakesNum = 0;
    QStringList mistakesDecoded;
    QDateTime updatedAt;
    QDateTime createdAt;
    QString eabacusId;
    int status = 0;
    /// Milliseconds for each item; 0 for one that was not done.
    std::vector<int> statisticsData;

    JSON_RECORD(StatQUOR, id, eabacusMAC, lessonId, pupilId, okNum, okAverageMs, testHash, mistakes, mistakesNum,
                mistakesDecoded, updatedAt, createdAt, eabacusId, status, statisticsData)
};
