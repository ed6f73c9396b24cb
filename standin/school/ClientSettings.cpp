#include "standin/school/School.h"
#include "standin/school/mail/MailSink.h"

namespace Standin {

Json School::ClientSettings() const
{
    const auto web = [this](const QString& path = {}) { return Url(path).toStdString(); };
    const auto socket = [this](const QString& path = {}) { return SocketUrl(path).toStdString(); };

    Json sites;
    for (const char* language : {"English", "Russian", "Ukrainian", "Belarusian", "Polish", "Romanian", "Italian",
                                 "Estonian", "German", "Czech"})
        sites[language] = web();

    return {
        {"serverUrl", web()},
        {"oldServerUrl", web()},
        {"bankUrl", web("bank/")},
        {"wsUrl", socket("socket.io/")},
        {"testServerUrl", web()},
        {"testOldServerUrl", web()},
        {"testBankUrl", web("bank/")},
        {"testWsUrl", socket("socket.io/")},
        {"bundlePath", "api"},
        {"lessonsUrl", web("lessons/")},
        {"utilityServerUrl", socket()},
        {"publicIpUrl", web("internet/ip")},
        {"trustedCertificate", CertificatePath().toStdString()},
        {"sites", sites},
        {"mailServer", "127.0.0.1"},
        {"mailPort", MailPort()},
        {"mailLogin", MailSink::Login},
        {"mailPassword", MailSink::Password},
        {"mailRecipient", "help@school.test"},
        // Loopback, so that neither the scanner nor the setup wizard leaves the machine.
        {"scanAddresses", Json::array({"127.77.0.2"})},
        {"setupAddress", "127.77.1.1"},
        {"pingHost", "127.0.0.1"},
        {"internetCheckUrls", Json::array({web("internet/online")})},
        {"serverCheckUrl", web("status")},
        {"testServerCheckUrl", web("status")},
        {"serverCheckAnswer", "OK"},
        {"speedTestUrl", web("internet/speed")},
    };
}

} // namespace Standin
