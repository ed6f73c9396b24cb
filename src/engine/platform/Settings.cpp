/*
 * Fills Settings from a JSON document by means of a table of keys, each with its own check and a
 * closure that writes one member. Load parses the file and hands a local Settings to Read, which
 * has KeysOf bind the table to it and then walks that table. Only when everything passes does the
 * local object replace the shared one that Get returns. Faults travel back as text, and nullopt
 * means success.
 */
#include "engine/platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using JsonValue = nlohmann::ordered_json;

/// One key: what its value must be, and how it is taken over. `read` gives false for a bad value.
struct Key
{
    const char* name;
    const char* expected;
    // The closures made in KeysOf hold references into its Settings, so a Key must not outlive
    // that object.
    std::function<bool(const JsonValue&)> read;
    bool required = false;
};

using Check = bool (*)(const QString&);

bool IsAnyText(const QString&)
{
    return true;
}
bool IsSomeText(const QString& text)
{
    return !text.isEmpty();
}
// Text that QHostAddress cannot parse has no IPv4 protocol, so it fails here just as an IPv6
// address does.
bool IsIPv4(const QString& text)
{
    return QHostAddress(text).protocol() == QAbstractSocket::IPv4Protocol;
}

// The secure variant is the scheme plus an "s": "http" also admits "https", and "ws" admits "wss".
// A host is needed, so an empty text fails; an optional address is left out of the file, not given
// as "".
bool HasScheme(const QString& text, const QString& scheme)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == scheme || url.scheme() == scheme + 's');
}

bool IsWebAddress(const QString& text)
{
    return HasScheme(text, "http");
}
bool IsSocketAddress(const QString& text)
{
    return HasScheme(text, "ws");
}
bool IsBaseAddress(const QString& text)
{
    return IsWebAddress(text) && text.endsWith('/');
}

std::optional<QString> TextOf(const JsonValue& value, Check check)
{
    // The type is tested before get, which throws for a value that is not a string.
    const QString text = value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
    return value.is_string() && check(text) ? std::optional(text) : std::nullopt;
}

Key Text(const char* name, QString& into, const char* expected = "a text", Check check = IsAnyText)
{
    return {name, expected, [&into, check](const JsonValue& value) {
                const auto text = TextOf(value, check);
                // A rejected value leaves the member as it was.
                into = text.value_or(into);
                return text.has_value();
            }};
}

Key Web(const char* name, QString& into)
{
    return Text(name, into, "an http(s) address", IsWebAddress);
}
Key Socket(const char* name, QString& into)
{
    return Text(name, into, "a ws(s) address", IsSocketAddress);
}

Key Base(const char* name, QString& into)
{
    return Text(name, into, "an http(s) address that ends with \"/\"", IsBaseAddress);
}

Key Required(Key key)
{
    key.required = true;
    return key;
}

/// A list or an object of texts; `add` gets each with its member name.
Key Texts(const char* name, const char* expected, JsonValue::value_t type, Check check,
          const std::function<void(const QString&, const QString&)>& add)
{
    return {name, expected, [=](const JsonValue& values) {
                // An array's items come with their index as the name ("0", "1"), which the list
                // callbacks ignore. A bad item still reaches `add`, as an empty text, and the walk
                // goes on; the false result then makes Load drop the whole object. An empty list
                // or object is good.
                bool good = values.type() == type;
                for (const auto& item : values.items()) {
                    const auto text = TextOf(item.value(), check);
                    good = good && text;
                    add(QString::fromStdString(item.key()), text.value_or(QString()));
                }
                return good;
            }};
}

Key Port(const char* name, int& into)
{
    return {name, "a port number", [&into](const JsonValue& value) {
                // The parser stores a whole number without a minus sign as unsigned, so 25025
                // passes while -1, 25.5 and "25" do not. The range is tested before the conversion
                // to int, so nothing is cut off.
                const bool good = value.is_number_unsigned() && value > 0 && value <= 65535;
                into = good ? value.get<int>() : into;
                return good;
            }};
}

// The order here is the order in which Read checks the values, and so decides which of several
// faults is reported.
std::vector<Key> KeysOf(Settings& s)
{
    using Type = JsonValue::value_t;
    return {
        Required(Base("serverUrl", s.serverUrl)),
        Required(Base("oldServerUrl", s.oldServerUrl)),
        Required(Base("bankUrl", s.bankUrl)),
        Required(Socket("wsUrl", s.wsUrl)),
        Base("testServerUrl", s.testServerUrl),
        Base("testOldServerUrl", s.testOldServerUrl),
        Base("testBankUrl", s.testBankUrl),
        Socket("testWsUrl", s.testWsUrl),
        Text("testServerPrefix", s.testServerPrefix),
        Text("bundlePath", s.bundlePath),
        Base("lessonsUrl", s.lessonsUrl),
        Socket("utilityServerUrl", s.utilityServerUrl),
        Socket("echoSocketUrl", s.echoSocketUrl),
        Web("publicIpUrl", s.publicIpUrl),
        Text("trustedCertificate", s.trustedCertificate),
        Texts("sites", "an object of http(s) addresses", Type::object, IsWebAddress,
              [&s](const QString& language, const QString& url) { s.sites[language] = url; }),
        Text("mailServer", s.mailServer),
        Port("mailPort", s.mailPort),
        Text("mailLogin", s.mailLogin),
        Text("mailPassword", s.mailPassword),
        Text("mailRecipient", s.mailRecipient),
        Text("cipherPassword", s.cipherPassword, "a text that is not empty", IsSomeText),
        Texts("scanAddresses", "a list of IPv4 addresses", Type::array, IsIPv4,
              [&s](const QString&, const QString& address) { s.scanAddresses.emplace_back(address); }),
        Text("setupAddress", s.setupAddress, "an IPv4 address", IsIPv4),
        Text("pingHost", s.pingHost),
        Texts("internetCheckUrls", "a list of http(s) addresses", Type::array, IsWebAddress,
              [&s](const QString&, const QString& url) { s.internetCheckUrls.append(url); }),
        Web("serverCheckUrl", s.serverCheckUrl),
        Web("testServerCheckUrl", s.testServerCheckUrl),
        Text("serverCheckAnswer", s.serverCheckAnswer),
        Web("speedTestUrl", s.speedTestUrl),
        Text("arApplicationId", s.arApplicationId),
        Text("arUrlScheme", s.arUrlScheme),
        Web("arStorePage", s.arStorePage),
        Text("achievementId", s.achievementId),
        Text("bankTestKey", s.bankTestKey),
        Text("testWifiPassword", s.testWifiPassword),
    };
}

/// What is wrong with the document, if anything.
std::optional<QString> Read(const JsonValue& document, Settings& settings)
{
    const std::vector<Key> keys = KeysOf(settings);
    // Unknown names are refused before any value is read. A misspelt "serverURL" is thus reported
    // under that spelling, not as a missing "serverUrl".
    for (const auto& item : document.items()) {
        if (std::ranges::none_of(keys, [&](const Key& key) { return item.key() == key.name; }))
            return QString("\"%1\" is not a known key").arg(QString::fromStdString(item.key()));
    }
    for (const Key& key : keys) {
        // A key that is present must pass its check even if it is optional; an absent one is a
        // fault only when required.
        if (document.contains(key.name) ? !key.read(document[key.name]) : key.required)
            return QString("\"%1\" must be %2").arg(key.name, key.expected);
    }
    return std::nullopt;
}

} // namespace

Settings& Settings::Get()
{
    static Settings settings;
    return settings;
}

QString Settings::FilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Vandelix/settings.json";
}

std::optional<QString> Settings::Load(const QString& path)
{
    const auto problem = [&](const QString& what) { return QString("%1: %2.").arg(path, what); };

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return problem("the file is missing or unreadable; it must give \"serverUrl\", \"oldServerUrl\", \"bankUrl\" "
                       "and \"wsUrl\"");
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so the next test catches both cases.
    const JsonValue document = JsonValue::parse(file.readAll().toStdString(), nullptr, false);
    if (!document.is_object())
        return problem("the file is not a JSON object");

    // Starting from a fresh object gives keys absent from the file their defaults, not values from
    // an earlier load.
    Settings settings;
    if (const auto fault = Read(document, settings))
        return problem(*fault);
    if (!settings.trustedCertificate.isEmpty()) {
        // A relative name counts from the folder of the settings file, not the working directory:
        // "ca.pem" beside "/etc/x/settings.json" becomes "/etc/x/ca.pem". An absolute name stays
        // as it is.
        settings.trustedCertificate = QFileInfo(path).dir().absoluteFilePath(settings.trustedCertificate);
        if (!QFileInfo(settings.trustedCertificate).isReadable())
            return problem("\"trustedCertificate\" must name a readable file");
    }
    Get() = std::move(settings);
    return std::nullopt;
}
