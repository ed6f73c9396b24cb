#pragma once

#include <QSslConfiguration>

namespace Standin {

/// The TLS settings of a loopback server. Its self-signed certificate and key are read from the two files, and made
/// first when they are missing or have expired. Throws std::runtime_error when they cannot be written.
QSslConfiguration LoopbackTls(const QString& certificatePath, const QString& keyPath);

} // namespace Standin
