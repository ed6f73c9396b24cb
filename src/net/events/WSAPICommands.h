/*
 * Builds the text of outgoing events: the event name goes first in a JSON array, and Frame sets
 * the packet code directly before it.
 */
#pragma once

#include "foundation/json/Json.h"

namespace EKelintaWiFi::WebSocketApi::Types {

/// Writes socket.io event frames, such as 42["replay_ready",true].
struct WSAPICommands
{
    static constexpr int cmdCode = 42;

    static QString GetSimpleCommand(const QString& text) { return Frame(Json::array({text})); }

    template <class T>
    static QString GetCommnand(const QString& text, const T& command)
    {
        Json event = Json::array({text});
        // A command that is itself an array stays one element.
        event.push_back(command);
        return Frame(event);
    }

private:
    static QString Frame(const Json& event) { return QString::number(cmdCode) + JsonEx::ToText(event); }
};

} // namespace EKelintaWiFi::WebSocketApi::Types

using EKelintaWiFi::WebSocketApi::Types::WSAPICommands;
