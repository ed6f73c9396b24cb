#pragma once

#include "net/events/WsEvent.h"

namespace Api {

/// Reads the classroom server's text frames.
struct WSApiParser
{
    static std::optional<WsApiBase> GetEventType(const QString& data) { return WsApiBase::Parse(data); }
};

/// No request to the classroom server has a reply of its own.
struct WSResponseParser
{
    static void ResponseCallback(const WSApiParser& /*serverEvent*/) {}
};

} // namespace Api
