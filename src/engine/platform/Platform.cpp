#include "engine/platform/Platform.h"

#include "engine/platform/Settings.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QUdpSocket>

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#define VANDELIX_HAS_BACKTRACE
#endif

#ifdef VANDELIX_HAS_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#endif

namespace {

constexpr Platform::Kind BuiltFor =
#if defined(Q_OS_ANDROID)
    Platform::Kind::Android;
#elif defined(Q_OS_IOS)
    Platform::Kind::IOS;
#elif defined(Q_OS_MACOS)
    Platform::Kind::MacOS;
#elif defined(Q_OS_WINDOWS)
    Platform::Kind::Windows;
#else
    Platform::Kind::Linux;
#endif

QString Within(const QString& root, const QString& relative)
{
    return relative.isEmpty() ? root : root + '/' + relative;
}

QString WithinWritable(QStandardPaths::StandardLocation location, const QString& relative)
{
    const QString root = QStandardPaths::writableLocation(location);
    QDir().mkpath(root);
    return Within(root, relative);
}

} // namespace

Platform::Overrides& Platform::Override()
{
    static Overrides overrides;
    return overrides;
}

Platform::Kind Platform::Current()
{
    return Override().kind.value_or(BuiltFor);
}

bool Platform::IsMobile()
{
    return Current() == Kind::Android || Current() == Kind::IOS;
}

SystemLanguage Platform::Language()
{
    if (Override().language)
        return *Override().language;
    switch (QLocale::system().language()) {
    case QLocale::Belarusian: return SystemLanguage::Belarusian;
    case QLocale::Czech: return SystemLanguage::Czech;
    case QLocale::C:
    case QLocale::English: return SystemLanguage::English;
    case QLocale::Estonian: return SystemLanguage::Estonian;
    case QLocale::German: return SystemLanguage::German;
    case QLocale::Italian: return SystemLanguage::Italian;
    case QLocale::Polish: return SystemLanguage::Polish;
    case QLocale::Romanian: return SystemLanguage::Romanian;
    case QLocale::Russian: return SystemLanguage::Russian;
    case QLocale::Ukrainian: return SystemLanguage::Ukrainian;
    default: return SystemLanguage::Unknown;
    }
}

std::vector<QHostAddress> Platform::LocalAddresses()
{
    if (Override().addresses)
        return *Override().addresses;
    if (!Settings::Get().scanAddresses.empty())
        return Settings::Get().scanAddresses;

    std::vector<QHostAddress> addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            addresses.push_back(address);
    }
    return addresses;
}

QHostAddress Platform::RouteAddress()
{
    if (Override().routeAddress)
        return *Override().routeAddress;
    if (Override().addresses || !Settings::Get().scanAddresses.empty())
        return {};

    // A documentation address: the system picks the route to it, and a datagram socket sends nothing to connect.
    constexpr quint16 AnyPort = 65530;
    QUdpSocket socket;
    socket.connectToHost(QHostAddress("192.0.2.1"), AnyPort);
    const QHostAddress address = socket.waitForConnected(0) ? socket.localAddress() : QHostAddress();
    return address.protocol() == QAbstractSocket::IPv4Protocol ? address : QHostAddress();
}

bool Platform::IsNetworkReachable()
{
    return Override().reachable.value_or(!LocalAddresses().empty());
}

QString Platform::DataPath(const QString& relative)
{
    return WithinWritable(QStandardPaths::AppDataLocation, relative);
}

QString Platform::CachePath(const QString& relative)
{
    return WithinWritable(QStandardPaths::CacheLocation, relative);
}

QString Platform::ContentPath(const QString& relative)
{
    static const QString root = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/vandelix");
    return Within(root, relative);
}

void Platform::OpenUrl(const QUrl& url)
{
    if (Override().openUrl)
        Override().openUrl(url);
    else if (!url.isEmpty() && !QDesktopServices::openUrl(url))
        qWarning("Nothing on this system opens %s", qUtf8Printable(url.toDisplayString()));
}

void Platform::ShareFile(const QString& path, const ShareSheet& sheet)
{
    if (Override().shareFile)
        Override().shareFile(path, sheet);
    else
        OpenUrl(QUrl::fromLocalFile(path));
}

QString Platform::Clipboard()
{
    return QGuiApplication::clipboard()->text();
}
void Platform::SetClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}
QString Platform::DeviceName()
{
    return QSysInfo::machineHostName();
}
QString Platform::DeviceModel()
{
    return QSysInfo::currentCpuArchitecture();
}
QString Platform::OperatingSystem()
{
    return QSysInfo::prettyProductName();
}

QString Platform::DeviceUniqueId()
{
    const QByteArray machine = "Vandelix" + QSysInfo::machineUniqueId() + DeviceName().toUtf8();
    return QCryptographicHash::hash(machine, QCryptographicHash::Sha256).left(16).toHex();
}

void Platform::KeepScreenAwake()
{
#ifdef VANDELIX_HAS_DBUS
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || QGuiApplication::platformName() == "offscreen")
        return;
    auto request = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                  "org.freedesktop.ScreenSaver", "Inhibit");
    request << QCoreApplication::applicationName() << QStringLiteral("An exercise is on the screen");
    QDBusConnection::sessionBus().send(request);
#endif
}

QString Platform::ApplicationId()
{
    return "app.vandelix." + QCoreApplication::applicationName().toLower().remove(' ');
}

#ifdef VANDELIX_HAS_BACKTRACE
namespace {

/// "file(name+0x1f) [0x4a]" with the name in its readable form, where it has one.
QString Readable(const char* frame)
{
    QString line = QString::fromLocal8Bit(frame);
    const qsizetype open = line.indexOf('('), plus = line.indexOf('+', open);
    if (open < 0 || plus <= open + 1)
        return line;
    int status = -1;
    const QByteArray name = line.mid(open + 1, plus - open - 1).toLocal8Bit();
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(name.constData(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? line.replace(open + 1, plus - open - 1, QString::fromLocal8Bit(demangled.get())) : line;
}

} // namespace
#endif

QString Platform::CallStack()
{
#ifdef VANDELIX_HAS_BACKTRACE
    constexpr int Deepest = 64;
    void* frames[Deepest];
    const int count = backtrace(frames, Deepest);
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    QStringList lines;
    for (int i = 1; symbols && i < count; ++i) // The first frame is this function.
        lines << Readable(symbols.get()[i]);
    return lines.join('\n');
#else
    return {};
#endif
}
