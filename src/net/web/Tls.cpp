#include "net/web/Tls.h"

#include "engine/platform/Settings.h"
#include "foundation/log/DebugEx.h"

#include <QFile>

QSslConfiguration Tls::Configuration()
{
    // Loading the authorities is slow, so the result is kept for as long as the setting stays.
    static std::optional<std::pair<QString, QSslConfiguration>> kept;
    const QString path = Settings::Get().trustedCertificate;
    if (kept && kept->first == path)
        return kept->second;

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!path.isEmpty()) {
        QFile file(path);
        const auto extra =
            file.open(QIODevice::ReadOnly) ? QSslCertificate::fromDevice(&file) : QList<QSslCertificate>();
        if (extra.isEmpty())
            DebugEx::LogError("There is no certificate in " + path);
        // Naming any authority stops Qt from looking up the system's on demand.
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    }
    kept.emplace(path, configuration);
    return configuration;
}
