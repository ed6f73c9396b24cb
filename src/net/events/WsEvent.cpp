/*
 * Splits a frame at its first bracket into packet code and JSON body, then takes name and data
 * from an object's "key" and "json" or an array's first two elements.
 */
#include "net/events/WsEvent.h"

#include "foundation/text/Numbers.h"

#include <QRegularExpression>

namespace EKelintaWiFi::WebSocketApi::Types {

WsApiBase::WsApiBase(const QString& eventId, const QString& name, Json data)
    : json(std::move(data)), key(Api::ParseWSApiEvent(name))
{
    SetEventId(eventId);
}

std::optional<WsApiBase> WsApiBase::Parse(const QString& frame)
{
    static const QRegularExpression Opening(R"([{\[])");
    const qsizetype start = frame.indexOf(Opening);
    // This covers no bracket (-1) and a bracket without a code before it (0).
    if (start < 1) {
        const std::optional<int> code = Numbers::ParseInt(frame);
        return code ? std::optional(WsApiBase(*code)) : std::nullopt;
    }

    // For 42["result",5] start is 2, so id becomes 42, key `result` and json 5.
    const QString code = frame.left(start);
    const Json body = JsonEx::Parse(frame.mid(start)).value_or(Json());
    if (body.is_object())
        return WsApiBase(code, JsonEx::Get<QString>(body, "key"), JsonEx::Member(body, "json"));
    if (JsonEx::Element(body, 0).is_string())
        return WsApiBase(code, body[0].get<QString>(), JsonEx::Element(body, 1));
    return std::nullopt;
}

void WsApiBase::SetEventId(const QString& eventId)
{
    id = Numbers::ParseInt(eventId).value_or(0);
}

} // namespace EKelintaWiFi::WebSocketApi::Types
