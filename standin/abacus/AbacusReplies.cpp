// The frames that the simulated abacus sends.

#include "standin/abacus/Abacus.h"

namespace Standin {

using namespace Wire;

namespace {

constexpr quint8 Protocol = 3;
constexpr quint8 Firmware = 3;
constexpr quint8 FirmwareMinor = 114;
constexpr quint8 OldFirmwareMinor = 100;
constexpr quint8 Hardware = 2;
constexpr qint8 SignalStrength = -52;

/// The device reports its charge from 1 to 7.
int BatteryLevel(int percent)
{
    // Integer division rounds down: 0 gives 1, 87 gives 1 + 522 / 100 = 6, and only a full 100
    // gives 7.
    return 1 + percent * 6 / 100;
}

} // namespace

void Abacus::SendStatus()
{
    Send(Reply::Status, StatusPayload());
}

void Abacus::SendStepStatus(const QByteArray& stepFields)
{
    Send(Reply::StatusStep, StatusPayload() + stepFields);
}

// Without a master the frame is dropped, so games and bead moves may report at any time.
void Abacus::Send(Reply kind, const QByteArray& payload)
{
    if (_master)
        SendTo(_master, kind, payload);
}

// Bypasses SendTo, so neither the Silent nor the BadChecksum fault touches these bytes.
void Abacus::SendRaw(const QByteArray& message)
{
    if (_master)
        _radio.Send(_master, message);
}

void Abacus::SendTo(QWebSocket* peer, Reply kind, const QByteArray& payload)
{
    if (Has(AbacusFault::Silent))
        return;
    Writer frame;
    frame.Put(HeaderFlags(peer)).Put(kind).PutBlock(payload, static_cast<int>(payload.size()));
    // The checksum covers flags, kind and payload, so it is computed once they are in place. The
    // XOR with 0x5A5A changes it whatever its value.
    frame.PutHighFirst(Checksum(frame.Bytes()) ^ (Has(AbacusFault::BadChecksum) ? 0x5A5A : 0), 2);
    _radio.Send(peer, frame.Bytes());
}

void Abacus::Acknowledge(QWebSocket* peer, Verdict verdict)
{
    // Only the master gets its token back; others see 0.
    const quint32 token = peer == _master ? _token : 0;
    SendTo(peer, Reply::SetModeAck, Writer().Put(0, 1).Put(token).Put(verdict).Bytes());
}

quint8 Abacus::HeaderFlags(const QWebSocket* peer) const
{
    const bool isFinal = true;
    const bool isAssigned = _master || Has(AbacusFault::Taken);
    const bool isMaster = peer == _master;
    const bool asksForTime = !IsClockSet();
    // With no whole task running and its clock set, the abacus tells its master 128 + 64 + 16 + 4
    // = 212. Exactly one of bits 3 and 2 is set.
    return isFinal << 7 | isAssigned << 6 | _task.IsRunning() << 5 | isMaster << 4 | asksForTime << 3 |
           IsClockSet() << 2 | _isPoweringOff;
}

QByteArray Abacus::StatePayload() const
{
    Writer payload;
    payload.Put(Protocol).Put(Firmware).Put(Has(AbacusFault::OldFirmware) ? OldFirmwareMinor : FirmwareMinor);
    payload.Put(Hardware).Put(0, 4).Put(0, 1); // the image's checksum, the boot type
    payload.Put(SignalStrength).Put(BatteryLevel(_battery), 1).Put(!_isInSetup).Put(0, 1);
    // fromHex skips the dashes, so "3C-61-05-11-22-33" gives six bytes for the field of 8.
    payload.PutBlock(QByteArray::fromHex(_mac.toLatin1()), 8).Put(0, 1).Put(0xFFFFFF, 3); // all six rods work
    return payload.Bytes();
}

QByteArray Abacus::StatusPayload() const
{
    const int timeServerPing = 0;
    Writer payload;
    // Six decimal digits just fill 3 bytes as BCD: 123456 goes out as 12 34 56 in hex.
    payload.Put(Flags()).PutHighFirst(ToBcd(_beads), 3).PutHighFirst(timeServerPing, 2);
    return payload.Put(SignalStrength).Put(BatteryLevel(_battery), 1).Bytes();
}

QByteArray Abacus::NetworkNamePayload() const
{
    const QByteArray name = Has(AbacusFault::GarbledName) ? "?" + _networkName : _networkName;
    return Writer().Put(0, 1).Put(0, 4).PutBlock(name, 32).Bytes();
}

} // namespace Standin
