#pragma once

#include "net/events/ServerCommand.h"
#include "net/rest/Reply.h"

/// One search of the local network for one device. A newer search for the same MAC replaces it, without an answer.
/// Make it with `std::make_shared`; the scanner keeps it for as long as it waits.
class MacFinder : public std::enable_shared_from_this<MacFinder>
{
public:
    using Answer = Api::Reply<ServerStatusCommand>;

    /// `firstScanIp` is probed first, but never reported unless the device answers there.
    void Find(const QString& mac, Answer callback, const QString& firstScanIp);
    /// Starts from what the lookup server said, which is also the answer when nothing is found.
    void FindIP(const QString& mac, Answer callback, const ServerStatusCommand& serverStatus);

    void OnFound(const std::shared_ptr<ScanResult>& result);
    /// The scan is over. An address that is only a guess is reported without a MAC.
    void OnEnd();
    void DeInit() const;

private:
    void Report(const QString& mac, const std::shared_ptr<ScanResult>& result) const;

    QString _mac;
    Answer _callback;
    QString _serverIp;
    QString _number;
};
