#pragma once

#include "foundation/json/Json.h"

namespace Api::Types {

/// What every payload of the new server may carry, and the shape of its error replies.
struct PayloadBase
{
    QString transactionKey;
    QString token;
    std::optional<QString> error;
    /// The server asks for the log to be uploaded under this id.
    QString id_error;
};

/// Takes any value, because the server confirms a write with a bare `true`, a number or a list as well.
inline void from_json(const Json& json, PayloadBase& payload)
{
    JsonEx::Read(json, "transactionKey", payload.transactionKey);
    JsonEx::Read(json, "token", payload.token);
    JsonEx::Read(json, "error", payload.error);
    JsonEx::Read(json, "id_error", payload.id_error);
}

/// The reply to a token renewal. Its `token` is the new transaction key.
struct TransactionKey
{
    QString transactionKey;
    QString token;

    JSON_RECORD(TransactionKey, transactionKey, token)
};

/// A bare yes or no from the old server.
struct Status
{
    bool status = false;

    JSON_RECORD(Status, status)
};

/// The base of replies that keep the JSON they were read from.
struct ApiJson
{
    Json json;
};

template <class T>
struct Payload : PayloadBase
{};

/// The envelope around every reply of the new server.
template <class T>
struct Payloads
{
    bool status = false;
    Payload<T> payload;
};

template <class T>
void from_json(const Json& json, Payloads<T>& envelope)
{
    JsonEx::Read(json, "status", envelope.status);
    from_json(JsonEx::Member(json, "payload"), envelope.payload);
}

} // namespace Api::Types

using Api::Types::ApiJson;
using Api::Types::PayloadBase;
using Api::Types::Status;
using Api::Types::TransactionKey;
