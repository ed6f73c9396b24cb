#pragma once

#include "foundation/text/Numbers.h"
#include "net/events/WsEvent.h"

namespace EKelintaWiFi::WebSocketApi::Types {

/// The exercise that a pupil answered. The server sends a bare true or false when it has none; that reads as empty.
struct Result
{
    QStringList sequence;
    bool teachServer = false;
    int time_hint = 0;
    float speed = 0.0f;
    int game = 0;
    int count_type = 0;
    QString hashSequence;
    /// Set by the receiver, once it has checked the answer.
    bool isCorrect = false;

    JSON_RECORD(Result, sequence, teachServer, time_hint, speed, game, count_type, hashSequence)
};

/// A pupil's answer.
struct ResultEvent : WsApiBase
{
    ResultEvent() = default;
    explicit ResultEvent(Result answered) : result(std::move(answered)) {}

    int responseInt() const { return Numbers::ParseInt(response).value_or(0); }

    QString response;
    Result result;
    /// The pupil's id.
    int token = 0;
    int correctNum = -1;

    JSON_RECORD(ResultEvent, response, result, token)
};

/// Announces the current exercise.
struct SequanceEvent : WsApiBase
{
    QString hashSequence;

    JSON_RECORD(SequanceEvent, hashSequence)
};

struct Group_Info
{
    QString date_start;
    QString lesson_id;
    QString sequence;
    QString stat;
    QString type;

    JSON_RECORD(Group_Info, date_start, lesson_id, sequence, stat, type)
};

struct InfoLessonEvent : WsApiBase
{
    /// The pupils who are connected.
    std::vector<int> users;
    Group_Info group_info;

    JSON_RECORD(InfoLessonEvent, users, group_info)
};

/// The engine.io open packet.
struct StartWSApiEvent : WsApiBase
{
    QString sid;
    int pingInterval = 0;
    int pingTimeout = 0;

    JSON_RECORD(StartWSApiEvent, sid, pingInterval, pingTimeout)
};

} // namespace EKelintaWiFi::WebSocketApi::Types

using EKelintaWiFi::WebSocketApi::Types::Group_Info;
using EKelintaWiFi::WebSocketApi::Types::InfoLessonEvent;
using EKelintaWiFi::WebSocketApi::Types::ResultEvent;
using EKelintaWiFi::WebSocketApi::Types::SequanceEvent;
using EKelintaWiFi::WebSocketApi::Types::StartWSApiEvent;

namespace Api {

struct InfoGroupStudentEvent : WsApiBase, Group_Info
{};

} // namespace Api
