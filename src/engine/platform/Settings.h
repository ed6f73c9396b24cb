#pragma once

#include <QHostAddress>
#include <QMap>
#include <QStringList>

#include <optional>
#include <vector>

/// What a school configures in settings.json, which all editions share. Each key is named as its member here, and is
/// described in docs/settings.md. Base addresses end with "/".
struct Settings
{
    /// The loaded settings. A test may change them.
    static Settings& Get();
    static QString FilePath();
    /// Gives a message that names the file and the key, and changes nothing, when the file cannot be used.
    static std::optional<QString> Load(const QString& path);

    // Required.
    QString serverUrl;
    QString oldServerUrl;
    QString bankUrl;
    QString wsUrl;

    QString testServerUrl;
    QString testOldServerUrl;
    QString testBankUrl;
    QString testWsUrl;
    QString testServerPrefix;
    QString bundlePath = "api";
    QString lessonsUrl;
    QString utilityServerUrl;
    QString echoSocketUrl;
    QString publicIpUrl;
    /// A PEM file that is trusted besides the system's authorities.
    QString trustedCertificate;

    /// Web sites by English language name, such as "Ukrainian".
    QMap<QString, QString> sites;

    QString mailServer;
    int mailPort = 25025;
    QString mailLogin;
    QString mailPassword;
    QString mailRecipient;

    QString cipherPassword = "Vx7#bead-rod:5+5=10!";

    std::vector<QHostAddress> scanAddresses;
    QString setupAddress = "192.168.77.1";

    QString pingHost;
    QStringList internetCheckUrls;
    QString serverCheckUrl;
    QString testServerCheckUrl;
    QString serverCheckAnswer;
    QString speedTestUrl;

    QString arApplicationId;
    QString arUrlScheme;
    QString arStorePage;
    QString achievementId;
    QString bankTestKey;
    QString testWifiPassword;
};
