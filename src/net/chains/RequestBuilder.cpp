#include "net/chains/RequestBuilder.h"

#include "net/socket/ISocketOwner.h"

namespace EKelintaWiFi::WebSocketHelper {

RequestBuilder RequestBuilder::Create(const QString& tag)
{
    RequestBuilder chain;
    chain.tag = tag;
    return chain;
}

RequestBuilder& RequestBuilder::Add(const QString& requestTag, const QString& data, DataId responseId)
{
    Append(requestTag, responseId, data).data = data;
    return *this;
}

RequestBuilder& RequestBuilder::OnComplete(EKelintaRequest::Completion callback)
{
    if (!requests.empty())
        requests.back().callback = std::move(callback);
    return *this;
}

RequestBuilder& RequestBuilder::Send(IRequestQueue& queue)
{
    queue.SendAndWaitRequest(*this, true);
    return *this;
}

RequestBuilder& RequestBuilder::SendAsFirst(IRequestQueue& queue)
{
    queue.SendAndWaitRequest(*this, false);
    return *this;
}

RequestBuilder& RequestBuilder::Send(ISocketOwner& device)
{
    IRequestQueue* queue = device.RequestQueue();
    return queue ? Send(*queue) : *this;
}

void RequestBuilder::CreateAndSendString(const QString& tag, IRequestQueue& queue, const QString& data)
{
    Create(tag).Add(tag, data).Send(queue);
}

EKelintaRequest& RequestBuilder::Append(const QString& requestTag, DataId responseId, const QString& dump)
{
    EKelintaRequest& request = requests.emplace_back();
    request.tag = requestTag;
    request.responseId = responseId;
    request.DebugData = dump;
    return request;
}

} // namespace EKelintaWiFi::WebSocketHelper
