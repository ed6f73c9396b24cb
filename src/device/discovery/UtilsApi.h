#pragma once

#include "net/events/ServerCommand.h"
#include "net/rest/Reply.h"

/// Turns a device's MAC into its address on the local network.
namespace UtilsApi {

using Answer = Api::Reply<ServerStatusCommand>;

/// The lookup server.
QString Url();

/// Searches the local network, `defaultIp` first; with `AppSettings::IsOfflineScan` off, asks the server instead.
void GetEKelintaIP(const QString& mac, const QString& defaultIp, const Answer& callback);
/// Asks the server.
void GetEKelintaIP(const QString& mac, const Answer& callback);
/// Searches the local network, starting from the server's answer when there is one.
void FindLocally(const QString& mac, const QString& defaultIp, const std::optional<ServerStatusCommand>& serverAnswer,
                 const Answer& callback);

} // namespace UtilsApi
