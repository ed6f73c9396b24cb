#pragma once

#include "foundation/json/Json.h"
#include "foundation/stats/StatResponse.h"
#include "net/records/CardResponse.h"
#include "net/records/GameType.h"

// What the old server is sent and answers. The member names are the wire format.

/// A signed-in user.
struct AuthUser
{
    QString token;
    QString name;
    QString hw_type;
    int status = 7;
    QString role;
    int role_id = 0;
    int course_id = 0;
    QString franch_email;
    int notification = 0;
    int id = 0;
    float balance = 0.0f;

    JSON_RECORD(AuthUser, token, name, hw_type, status, role, role_id, course_id, franch_email, notification, id,
                balance)
};

struct AuthResponse
{
    std::vector<AuthUser> data;
    QString info;

    JSON_RECORD(AuthResponse, data, info)
};

/// The highest topic id and number of digits that the school allows.
struct SchoolSettingsResponse
{
    QString topic;
    QString digits;

    JSON_RECORD(SchoolSettingsResponse, topic, digits)
};

/// The chosen topics of a game, one flag each.
struct Topic
{
    std::vector<int> data;

    JSON_RECORD(Topic, data)
};

struct SequenceRequest
{
    Topic topic;
    int digits = 0;
    int count = 0;
    GameType type = GameType::PlusMinus;
    QString optype;
    QString opnum;
    bool random = false;
};

struct SequenceResponse
{
    QStringList sequence;
    QString start_time;

    JSON_RECORD(SequenceResponse, sequence, start_time)
};

struct SequenceMultiplyResponse
{
    int abacus = 0;
    int factor = 0;

    JSON_RECORD(SequenceMultiplyResponse, abacus, factor)
};

/// What manual and automatic homework have in common.
struct HomeworkResponse
{
    std::vector<int> topic;
    QString optype;
    QString opnum;
    int calculate = 0;
    int digits = 0;
    float speed = 0.0f;
    int actions = 0;
    float game_time = 0.0f;
    float show_time = 0.0f;
    int blocked = 0;

    JSON_RECORD(HomeworkResponse, topic, optype, opnum, calculate, digits, speed, actions, game_time, show_time,
                blocked)
};

struct ManualHomeworkResponse : HomeworkResponse
{
    int repeat = 0;
    int game_count = 0;
    QString date;
    QString id;
    int am = 0;
    GameType gameType = GameType::PlusMinus;
    bool oneString = false;

    JSON_DERIVED_RECORD(ManualHomeworkResponse, HomeworkResponse, repeat, game_count, date, id, am, gameType, oneString)
};

struct AutoHomeworkResponse : HomeworkResponse
{
    int game_type = 0;
    int game_level = 0;
    std::optional<CardResponse> card;

    JSON_DERIVED_RECORD(AutoHomeworkResponse, HomeworkResponse, game_type, game_level, card)
};

struct AutoHomeworkMapItem
{
    QString set_id;
    int brief_index = 0;
    int min = 0;
    int max = 0;

    JSON_RECORD(AutoHomeworkMapItem, set_id, brief_index, min, max)
};

struct AutoHomeworkMap
{
    int AllCyclesCount() const { return CountAllCycles(cycles_done); }
    /// The 12 of "4/12"; 0 for any other form.
    static int CountAllCycles(const QString& cyclesDone);

    std::vector<AutoHomeworkMapItem> map;
    int time_remainder = 0;
    int game_duration = 0;
    QString cycles_done;
    int blocked = 0;

    JSON_RECORD(AutoHomeworkMap, map, time_remainder, game_duration, cycles_done, blocked)
};

/// One answer in an adding or subtracting game.
struct StatisticsRequest
{
    QString token;
    Topic theme;
    QString themeStr;
    GameType gameType = GameType::PlusMinus;
    /// Seconds for each number.
    float speed = 0.0f;
    int calculate = 0;
    int digits = 0;
    /// 1 when right.
    int result = 0;
    int correctAnswer = 0;
    int inputAnswer = 0;
    bool oneString = false;
    QString task_id;
    QString optype;
    QString opnum;
    int actions = 0;
    std::vector<int> seq;
};

/// One answer in the multiplication game.
struct MultStatisticsRequest
{
    QString token;
    float time = 0.0f;
    float show_time = 0.0f;
    int factor = 0;
    int digits = 0;
    QString task_id;
    int abacus = 0;
};

struct PushMessage
{
    QString text;

    JSON_RECORD(PushMessage, text)
};
