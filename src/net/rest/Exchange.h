#pragma once

#include "engine/routines/Task.h"
#include "net/records/Envelope.h"
#include "net/rest/ApiRequest.h"
#include "net/rest/OfflineNotice.h"
#include "net/web/WebRequest.h"

namespace Api {

/// One request of the request core, from its first try to its end.
class Exchange
{
public:
    explicit Exchange(ApiRequest request);

    Task<ApiReply> Run();

private:
    WebRequest BuildTry() const;
    bool IsDropped() const;
    ApiReply Succeed(const WebReply& reply);
    std::optional<PayloadBase> ReadError(const WebReply& reply) const;
    /// Does what a failure calls for. Gives the end of the exchange, or nothing when there is to be another try.
    std::optional<ApiReply> HandleFailure(const WebReply& reply, const std::optional<PayloadBase>& error);
    ApiReply HandleRefusal(const WebReply& reply, const PayloadBase& error);
    void Report(const WebReply& reply) const;
    bool MayRenewKey() const;
    Routine RenewKey(QString refusedKey);

    ApiRequest _request;
    QString _userId;
    OfflineNotice _offline;
    int _renewals = 0;
    bool _renewalWasFruitless = false;
};

} // namespace Api
