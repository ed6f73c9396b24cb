#pragma once

#include "net/web/Form.h"
#include "net/web/HttpMethods.h"

#include <optional>

namespace Api {

/// Basic and Bearer carry the transaction key; BearerBank carries the bank token and marks the body as JSON.
enum class AutorizationHeader { Basic = 0, Bearer = 1, BearerBank = 2 };

enum class Converter { Default = 0, Group = 1 };

namespace Types {
/// Flags. A request for the User is dropped when somebody else has signed in meanwhile.
enum class RequestTarget { None = 0, User = 1, Scene = 2 };
} // namespace Types

/// How a request is sent and its reply is read. Name only what differs: `{.target = RequestTarget::None}`.
struct RequestOptions
{
    bool needAuthorizationHeader = true;
    /// A success takes the offline panel down, whoever raised it.
    bool offlineCheck = true;
    Converter converter = Converter::Default;
    Types::RequestTarget target = Types::RequestTarget::User;
    AutorizationHeader authHeader = AutorizationHeader::Basic;
    /// Deliver the body of an error reply rather than nothing.
    bool returnError = false;
    /// For a request with a body that must not take effect twice: when a failed try may have reached the server, it
    /// ends as `Lost`. Tries that certainly did not are repeated as usual.
    bool neverResend = false;
};

struct ApiRequest
{
    /// A form post.
    ApiRequest(QString address, Form fields, RequestOptions how = {})
        : url(std::move(address)), form(std::move(fields)), options(how)
    {}
    ApiRequest(QString address, HttpMethods verb, RequestOptions how = {})
        : url(std::move(address)), method(verb), options(how)
    {}

    QString url;
    std::optional<Form> form;
    HttpMethods method = HttpMethods::POST;
    RequestOptions options;
    /// Sent in place of the form when not empty.
    QString raw;
};

/// How an exchange ended.
struct ApiReply
{
    enum class Outcome {
        Success,
        /// The server answered with an error.
        Refused,
        /// A sign-in got no answer.
        Unreachable,
        /// It is not known whether the server carried the request out.
        Lost,
        /// The user has changed or the application is quitting; callbacks are not told.
        Dropped,
    };

    ApiReply(Outcome result, std::optional<QString> body = {}) : outcome(result), text(std::move(body)) {}

    bool Succeeded() const { return outcome == Outcome::Success; }
    bool WasDropped() const { return outcome == Outcome::Dropped; }

    Outcome outcome;
    /// The body of a success, and of those refusals that callers are meant to see.
    std::optional<QString> text;
};

} // namespace Api

using Api::ApiReply;
using Api::ApiRequest;
using Api::AutorizationHeader;
using Api::Converter;
using Api::RequestOptions;
using Api::Types::RequestTarget;
