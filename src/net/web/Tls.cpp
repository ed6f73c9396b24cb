#include "net/web/Tls.h"

#include "engine/platform/Settings.h"
#include "foundation/log/DebugEx.h"

#include <QFile>

#include <future>

namespace {

using Authorities = QList<QSslCertificate>;

/// Reading them takes a fifth of a second, so it is done once, and where it can, beside the start of the interface.
std::shared_future<Authorities>& SystemAuthorities()
{
    static std::shared_future<Authorities> authorities;
    return authorities;
}

} // namespace

void Tls::Prepare()
{
    if (!SystemAuthorities().valid() && !Settings::Get().trustedCertificate.isEmpty())
        SystemAuthorities() = std::async(std::launch::async, &QSslConfiguration::systemCaCertificates).share();
}

QSslConfiguration Tls::Configuration()
{
    // The result is kept for as long as the setting stays.
    static std::optional<std::pair<QString, QSslConfiguration>> kept;
    const QString path = Settings::Get().trustedCertificate;
    if (kept && kept->first == path)
        return kept->second;

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!path.isEmpty()) {
        QFile file(path);
        const auto extra = file.open(QIODevice::ReadOnly) ? QSslCertificate::fromDevice(&file) : Authorities();
        if (extra.isEmpty())
            DebugEx::LogError("There is no certificate in " + path);
        // Naming any authority stops Qt from looking up the system's on demand.
        Prepare();
        configuration.setCaCertificates(SystemAuthorities().get() + extra);
    }
    kept.emplace(path, configuration);
    return configuration;
}
