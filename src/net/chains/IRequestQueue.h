#pragma once

#include "net/NetFwd.h"
#include "net/chains/DataId.h"

/// Sends the chains of one socket, one request at a time.
class IRequestQueue
{
public:
    virtual ~IRequestQueue() = default;

    /// Queues the chain in place of any waiting one with the same tag.
    virtual void SendAndWaitRequest(RequestBuilder chain, bool addToLast) = 0;
    /// Drops the waiting chains and forgets the one in flight.
    virtual void ClearRequests() = 0;
    /// Reports a text reply.
    virtual void WsMessage(DataId dataId, const QString& text) = 0;
};
