#pragma once

#include "engine/routines/Task.h"

#include <QStringList>

/// Probes of the connection. They bypass the request core, so they neither retry nor raise the offline panel.
namespace OnlineCheck {

/// Whether any of the pages answers; without pages, whether there is a network at all.
Task<bool> Internet(QStringList urls);
/// Whether the page answers without an error and says `expected`.
Task<bool> Page(QString url, QString expected);
/// Bits a second; nothing when the download fails.
Task<std::optional<double>> Speed(QString url);
/// Seconds until the host's web server answers.
Task<std::optional<double>> Ping(QString host);

} // namespace OnlineCheck
