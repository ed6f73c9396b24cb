#pragma once

#include <QSslConfiguration>

namespace Tls {

/// Verifies every peer, against the system's authorities and the extra certificate of the settings.
QSslConfiguration Configuration();

} // namespace Tls
