#pragma once

#include "foundation/json/Json.h"

struct OlympicUser
{
    QString name;
    bool current_user = false;

    JSON_RECORD(OlympicUser, name, current_user)
};

/// One row of the olympiad ladder.
struct OlympicRowData
{
    QString level_id;
    QString answer_correct;
    QString answer_avg_time;
    int position = 0;
    OlympicUser user;

    JSON_RECORD(OlympicRowData, level_id, answer_correct, answer_avg_time, position, user)
};

/// The olympiad ladder of one level, with yesterday's leader.
struct OlympicStatisticsRequest
{
    std::vector<OlympicRowData> students;
    std::optional<OlympicRowData> leader_last_day;

    JSON_RECORD(OlympicStatisticsRequest, students, leader_last_day)
};
