#pragma once

#include "net/chains/EKelintaRequest.h"
#include "net/chains/IRequestQueue.h"

#include <concepts>
#include <vector>

namespace EKelintaWiFi::WebSocketHelper {

/// A finished binary frame that can describe itself.
template <class T>
concept Frame = requires(const T& frame)
{
    {
        frame.GetBytes()
        } -> std::convertible_to<QByteArray>;
    {
        frame.GetDebugDataAsText()
        } -> std::convertible_to<QString>;
    {
        frame.HoldsSecret()
        } -> std::convertible_to<bool>;
    {
        frame.tag
        } -> std::convertible_to<QString>;
    {
        frame.code
        } -> std::convertible_to<std::optional<int>>;
};

/// A named list of requests that a socket sends one after another. Tags are logged, so they never hold a secret.
class RequestBuilder
{
public:
    static RequestBuilder Create(const QString& tag);

    RequestBuilder& Add(const Frame auto& buf, DataId responseId, float timeout = EKelintaRequest::DefaultTimeout)
    {
        EKelintaRequest& request = Append(buf.tag, responseId, buf.GetDebugDataAsText());
        request.rawData = buf.GetBytes();
        request.isRaw = true;
        request.holdsSecret = buf.HoldsSecret();
        request.code = buf.code;
        request.timeout = timeout;
        return *this;
    }

    template <Frame T>
    RequestBuilder& AddRange(const std::vector<T>& frames, DataId responseId,
                             float timeout = EKelintaRequest::DefaultTimeout)
    {
        for (const T& frame : frames)
            Add(frame, responseId, timeout);
        return *this;
    }

    RequestBuilder& Add(const QString& requestTag, const QString& data, DataId responseId = DataId::None);
    /// Belongs to the last request, so it does not run when an earlier one fails, nor for an empty chain.
    RequestBuilder& OnComplete(EKelintaRequest::Completion callback);

    RequestBuilder& Send(IRequestQueue& queue);
    /// Ahead of the waiting chains, but after the one in flight.
    RequestBuilder& SendAsFirst(IRequestQueue& queue);
    /// Does nothing for a link that has lost its queue.
    RequestBuilder& Send(ISocketOwner& device);

    static void CreateAndSend(const QString& tag, IRequestQueue& queue, const Frame auto& buf, DataId responseId,
                              float timeout = EKelintaRequest::DefaultTimeout)
    {
        Create(tag).Add(buf, responseId, timeout).Send(queue);
    }
    /// One text that waits for nothing.
    static void CreateAndSendString(const QString& tag, IRequestQueue& queue, const QString& data);

    std::vector<EKelintaRequest> requests;
    QString tag;

private:
    EKelintaRequest& Append(const QString& requestTag, DataId responseId, const QString& dump);
};

} // namespace EKelintaWiFi::WebSocketHelper
