#pragma once

#include "device/discovery/ScanResult.h"
#include "engine/core/Owner.h"

#include <QStringList>

#include <optional>

enum class ScannerType { Auto = 0, Manual = 1 };

/// One probe: knocks at one address and tells from the first message whether a free device lives there.
class LocalScanner
{
public:
    LocalScanner(ScannerType type, QString ip) : Type(type), Ip(std::move(ip)) {}
    Q_DISABLE_COPY_MOVE(LocalScanner)

    /// Hosts `start` to at most 255 of each /24 network that one of `ips` lies in.
    static QStringList CreateLocalRanges(QStringList ips, int start, int count, const QStringList& ignoreIps);

    /// An address that a link is already using is left alone.
    void Run();
    bool IsDone() const { return _isDone; }
    /// The device, with the probe's socket still open. Null when there is none that may be used.
    std::shared_ptr<ScanResult> TakeResult();

    const ScannerType Type;
    const QString Ip;

private:
    void OnAnswer(const std::shared_ptr<WebSocketEx>& socket, const std::optional<MessageEventArgs>& message);
    std::optional<QString> MacOfFreeDevice(const MessageEventArgs& message) const;

    bool _isDone = false;
    std::shared_ptr<ScanResult> _result;
    Lifetime _lifetime;
};
