#pragma once

#include "net/NetFwd.h"
#include "net/socket/SocketEvents.h"

#include <memory>

/// A device that a scan has found or, with `FromConfig`, a saved one listed beside those. Equal means the same MAC.
struct ScanResult
{
    /// From a saved row or a legacy entry.
    template <class Saved>
    static ScanResult FromSaved(const Saved& saved)
    {
        return {.MAC = saved.mac, .Number = saved.number, .FromConfig = true};
    }

    /// "12: AA-BB-CC-DD-EE-FF", or just the MAC.
    QString GetName() const { return Number.isEmpty() ? MAC : Number + ": " + MAC; }
    /// Seconds since it was found.
    float Age() const;
    /// Whether the address is recent enough to be used without looking again.
    bool CheckTime() const;
    void CloseSocket();

    bool operator==(const ScanResult& other) const { return MAC == other.MAC; }

    QString MAC;
    QString Ip;
    double time = 0.0;
    /// The probe's socket, for a link to adopt, and the message that it got.
    std::shared_ptr<WebSocketEx> websocket;
    MessageEventArgs args;
    QString Number;
    bool FromConfig = false;
};
