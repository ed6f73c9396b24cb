#pragma once

#include "engine/platform/SystemLanguage.h"

#include <QHostAddress>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

/// What the application asks of the machine it runs on.
class Platform
{
public:
    enum class Kind { Linux, Android, IOS, MacOS, Windows };

    /// What a share sheet offers beside the file.
    struct ShareSheet
    {
        QString title;
        QString text;
        QString mimeType;
    };

    /// Answers that take the place of the machine's own; a test fills them.
    struct Overrides
    {
        std::optional<Kind> kind;
        std::optional<SystemLanguage> language;
        std::optional<std::vector<QHostAddress>> addresses;
        std::optional<QHostAddress> routeAddress;
        std::optional<bool> reachable;
        std::function<void(const QUrl&)> openUrl;
        std::function<void(const QString& path, const ShareSheet&)> shareFile;
    };
    static Overrides& Override();

    static Kind Current();
    static bool IsMobile();
    static SystemLanguage Language();

    /// This machine's IPv4 addresses on its networks, or those that the settings give in their place.
    static std::vector<QHostAddress> LocalAddresses();
    /// The address from which this machine reaches other networks; null without a route, and when the settings give
    /// the addresses.
    static QHostAddress RouteAddress();
    /// Whether there is any network, which need not lead anywhere.
    static bool IsNetworkReachable();

    /// Where the edition keeps its files; `relative` is appended. The root folder exists on return.
    static QString DataPath(const QString& relative = {});
    static QString CachePath(const QString& relative = {});
    /// The installed content: languages, models, pictures, sounds.
    static QString ContentPath(const QString& relative = {});

    static void OpenUrl(const QUrl& url);
    /// Hands a file to the desktop's opener, which stands in for a share sheet and takes only the file.
    static void ShareFile(const QString& path, const ShareSheet& sheet = {});

    static QString Clipboard();
    static void SetClipboard(const QString& text);

    /// The edition's identifier in application stores.
    static QString ApplicationId();
    static QString DeviceName();
    static QString DeviceModel();
    static QString OperatingSystem();
    /// The same for every run on this machine, without giving the machine's own identifier away.
    static QString DeviceUniqueId();

    /// Asks the system not to blank the screen, for as long as the application runs.
    static void KeepScreenAwake();

    /// The caller's call stack, a frame to a line, innermost first; empty where the system cannot tell.
    static QString CallStack();
};
