#pragma once

#include <QSslConfiguration>

namespace Tls {

/// Starts reading the system's authorities on another thread, when the settings name an extra certificate, so that
/// the first request need not wait for them. Later calls do nothing.
void Prepare();

/// Verifies every peer, against the system's authorities and the extra certificate of the settings.
QSslConfiguration Configuration();

} // namespace Tls
