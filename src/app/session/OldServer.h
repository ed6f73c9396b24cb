#pragma once

#include "app/session/OldServerPaths.h"
#include "net/rest/ApiHelper.h"

/// The one shape of all exchanges with the old server.
namespace OldServer {

using namespace OldServerPaths;

inline Task<ApiReply> Post(const QString& path, const Form& form, RequestTarget target = RequestTarget::User)
{
    return ApiHelper::SendRequest({ApiHelper::OldServerUrl() + path, form, {.target = target}});
}

/// Empty when the request failed or was dropped.
inline QString TextOf(const ApiReply& reply)
{
    return reply.text.value_or(QString()).trimmed();
}

/// The server says "{}" for nothing.
template <class T>
std::optional<T> RecordOf(const QString& text)
{
    return text == "{}" ? std::nullopt : JsonEx::ParseAs<T>(text);
}

} // namespace OldServer
