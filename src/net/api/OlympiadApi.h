#pragma once

#include "net/records/Envelope.h"
#include "net/records/OlympicStatisticsRequest.h"
#include "net/rest/Reply.h"

namespace Api {

/// The olympiad's results on the new server.
class OlympiadApi
{
public:
    /// Sends nothing in test mode, so that developers stay off the ladder.
    static void WriteStat(int levelId, int correctAnswers, float playTime, Reply<PayloadBase> callback);
    static void GetStat(int olympicId, Reply<OlympicStatisticsRequest> callback);
};

} // namespace Api

using Api::OlympiadApi;
