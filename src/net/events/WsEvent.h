#pragma once

#include "foundation/json/Json.h"
#include "net/events/WSApiEvent.h"

namespace EKelintaWiFi::WebSocketApi::Types {

/// One frame from the classroom server, and the base of the records that its data is read into.
struct WsApiBase
{
    WsApiBase() = default;
    explicit WsApiBase(int packetId) : id(packetId) {}
    WsApiBase(const QString& eventId, const QString& name, Json data);

    /// Reads "40", "0{...}" or 42["name",data]; empty for anything else.
    static std::optional<WsApiBase> Parse(const QString& frame);

    /// 0 when the text is no number.
    void SetEventId(const QString& eventId);
    void Init(const WsApiBase& other) { *this = other; }

    /// The data as JSON text; empty when there is none.
    QString GetString() const { return json.is_null() ? QString() : JsonEx::ToText(json); }
    int GetInt() const { return JsonEx::As<int>(json).value_or(0); }

    /// The data as an event record; empty unless it is an object.
    template <std::derived_from<WsApiBase> T>
    std::optional<T> Get() const
    {
        std::optional<T> event = json.is_object() ? JsonEx::As<T>(json) : std::nullopt;
        if (event)
            event->Init(*this);
        return event;
    }

    Json json;
    /// The packet code.
    int id = 0;
    WSApiEvent key = WSApiEvent::none;
    QString raw;
};

} // namespace EKelintaWiFi::WebSocketApi::Types

using EKelintaWiFi::WebSocketApi::Types::WsApiBase;
