#pragma once

#include "net/records/ApiReplies.h"
#include "net/records/Envelope.h"
#include "net/records/Homework.h"
#include "net/records/HomeworkResult.h"
#include "net/records/OldApiRecords.h"
#include "net/rest/Reply.h"

namespace Api {

/// Homework on the new server: the list, the sequences to play, every answer and the final results.
class HomeworkApi
{
public:
    static void Get(Reply<std::vector<Homework>> callback);
    static void GetCycleInfo(Reply<CycleInfo> callback);

    static void GetSequence(const Homework& homework, Reply<GameSequence> callback);
    /// Gives a text such as "7 x 8".
    static void GetMultSequence(const Homework& homework, Reply<QString> callback);
    static void GetStat(const Homework& homework, Reply<GameSequence> callback);

    /// These three report a played sequence of `currentHomework`, and do nothing without one.
    static void CommitHomeworkGameSeq(const GameSequence& sequence, bool success);
    static void CommitHomeworkSeq(const GameSequence& sequence, bool success);
    static void CommitHomeworkMultSeq(const GameSequence& sequence, bool success);
    /// These two report an answer of free play.
    static void CommitSimulatorSeq(const StatisticsRequest& request);
    static void CommitSimulatorMultSeq(const MultStatisticsRequest& request);

    /// Uploads the results of `currentHomework` if the server still lists it. Gives nothing unless they were stored.
    static void WriteResult(const std::vector<HomeworkResult>& results, Reply<PayloadBase> callback);
    /// Writes the state of a running homework to the user's save file.
    static void BackupCurrentHomework(int id, float timer, const std::vector<HomeworkResult>& results);

    static inline std::optional<Homework> currentHomework;
    /// Set by the request core when the server says so.
    static inline bool noTutorial = false;
    static inline bool CompletedAllHomework = false;
    /// The homework that was just uploaded was the last of its day.
    static inline bool CompleteDay = false;
    static inline int AllHomeworkPlaytime = 0;
};

} // namespace Api

using Api::HomeworkApi;
