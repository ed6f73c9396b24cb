#pragma once

#include "engine/core/Callback.h"
#include "net/chains/DataId.h"

#include <memory>
#include <optional>

class ISocketOwner;
struct EKelintaBaseResponse;

namespace EKelintaWiFi::WebSocketHelper {

/// One request of a chain: a binary frame or a text, and the reply that it waits for.
struct EKelintaRequest
{
    using Completion = Callback<const EKelintaRequest&, bool>;
    static constexpr float DefaultTimeout = 1.0f;

    QByteArray rawData;
    DataId responseId = DataId::None;
    QString data;
    /// Send `rawData` rather than `data`.
    bool isRaw = false;
    /// `rawData` holds a password and must stay out of the logs.
    bool holdsSecret = false;
    /// Told whether the request succeeded.
    Completion callback;
    QString tag;
    /// The frame's command code, for the device monitor.
    std::optional<int> code;
    QString DebugData;
    /// Seconds.
    float timeout = DefaultTimeout;

    // Filled in by the queue.
    std::weak_ptr<ISocketOwner> ekelinta;
    QString urlHost;
    float sendTime = 0.0f;
    std::shared_ptr<EKelintaBaseResponse> response;
    std::optional<QString> rawResponse;
};

} // namespace EKelintaWiFi::WebSocketHelper

using EKelintaWiFi::WebSocketHelper::EKelintaRequest;
