#pragma once

#include "foundation/text/StringEx.h"
#include "net/socket/IWebSocketEvents.h"

class IRequestQueue;

/// A link to an electronic abacus, as its socket sees it.
class ISocketOwner : public IWebSocketEvents, public Utils::ITitledDevice
{
public:
    /// An active link is reconnected sooner.
    virtual bool IsActive() const = 0;
    virtual bool IsDeleted() const = 0;
    /// Reconnecting has failed three times: have the device manager disconnect this link.
    virtual void GiveUp() = 0;
    /// Null once the link has been given up.
    virtual IRequestQueue* RequestQueue() = 0;

    std::weak_ptr<ISocketOwner> WatchOwner() { return std::shared_ptr<ISocketOwner>(Watch().lock(), this); }
};
