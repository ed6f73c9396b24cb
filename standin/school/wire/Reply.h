#pragma once

#include "standin/school/wire/JsonText.h"

#include <exception>

namespace Standin {

/// One HTTP reply.
struct Reply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json; charset=utf-8";
    /// Lets a client that has the body already ask whether it changed.
    QByteArray etag;

    static Reply Text(const QByteArray& text);
    /// The value as it stands, which is how the old generation and the bank answer.
    static Reply Bare(const Json& value);
    /// The new generation's envelope around `payload`.
    static Reply Envelope(const Json& payload);
    /// The envelope around a payload of one member.
    static Reply Envelope(const char* member, const Json& value);

    /// The school's error body.
    static Reply Error(int status, const QString& error);
    /// The bank's error body.
    static Reply BankError(int status, const QString& message);

    QByteArray ToWire() const;
};

/// Thrown by a handler to answer with an error; whatever it had written to the database is undone.
struct Refusal : std::exception
{
    explicit Refusal(Reply answer) : reply(std::move(answer)) {}
    Refusal(int status, const QString& error) : reply(Reply::Error(status, error)) {}

    static Refusal BadField(const QString& name) { return {400, "Invalid field: " + name}; }

    const char* what() const noexcept override { return reply.body.constData(); }

    Reply reply;
};

} // namespace Standin
