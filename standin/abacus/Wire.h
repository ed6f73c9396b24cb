#pragma once

#include <QByteArray>

#include <optional>

/// The device's own reading of the protocol. It shares nothing with the application's, so a slip in one shows.
namespace Standin::Wire {

/// The first byte of a frame from the application.
enum class Request : quint8 { SetMode = 0x01, Time = 0x11, Network = 0x15, Task = 0x81, Step = 0x87 };

/// The second byte of a frame from the device.
enum class Reply : quint8 {
    MyState = 0,
    SetModeAck = 2,
    Status = 16,
    NetworkName = 22,
    TaskAck = 130,
    TaskSummary = 132,
    TaskStats = 134,
    StatusStep = 136,
};

enum class Command : quint8 {
    Status = 0,
    PowerOff = 3,
    Reset = 4,
    Disconnect = 5,
    ReadNetworkName = 8,
    Assign = 16,
    Unassign = 17,
    SensorTest = 51,
    SummaryReceived = 128,
    StatsReceived = 129,
    LightNumber = 145,
    LightInput = 147,
    LightColors = 152,
    LightCheck = 153,
    LightsOff = 159,
};

enum class Verdict : quint8 {
    Ok = 0,
    AssignedAnew = 1,
    AssignedAgain = 2,
    TokenChanged = 3,
    Unrecognized = 129,
    Busy = 130,
    NotMaster = 133,
    Taken = 134,
};

enum class TaskVerdict : quint8 { Ok = 0, BadData = 1, Busy = 8, BadLength = 16, NoTime = 17, Expired = 48 };

enum class GameFlags : quint8 {
    Wait = 0,
    TaskStarting = 1,
    Task = 2,
    TaskResults = 3,
    StepStarting = 6,
    Step = 7,
    StepStopping = 8,
};

enum class StepMode : quint8 { Step = 0, Hint = 1, End = 200 };

enum class StepState : quint8 {
    WaitStart = 0,
    WaitInput = 1,
    Hint = 2,
    Correct = 3,
    End = 9,
    OtherGame = 17,
    BadParameter = 18,
    BadHash = 19,
    Expired = 20,
};

/// CRC-16/XMODEM. It is 0 over a frame that ends in its own checksum.
quint16 Checksum(QByteArrayView bytes);

quint32 ToBcd(int number);
std::optional<int> FromBcd(quint32 bcd);

/// Appends fields, low byte first unless told otherwise.
class Writer
{
public:
    template <typename T>
    Writer& Put(T value, int size = sizeof(T))
    {
        for (int i = 0; i < size; ++i)
            _bytes.append(static_cast<char>(static_cast<quint64>(value) >> (8 * i)));
        return *this;
    }
    Writer& PutHighFirst(quint32 value, int size);
    /// Cuts or pads with zeros to `size`.
    Writer& PutBlock(const QByteArray& block, int size);

    const QByteArray& Bytes() const { return _bytes; }

private:
    QByteArray _bytes;
};

/// Takes fields off the front of a payload. Past the end it gives zeros and is no longer `Ok`.
class Reader
{
public:
    explicit Reader(QByteArray bytes) : _bytes(std::move(bytes)) {}

    template <typename T>
    T Take()
    {
        return static_cast<T>(TakeNumber(sizeof(T)));
    }
    /// A field of `size` bytes, up to its first zero.
    QByteArray TakeText(int size);

    bool Ok() const { return _position <= _bytes.size(); }
    bool AtEnd() const { return _position == _bytes.size(); }

private:
    quint64 TakeNumber(int size);

    QByteArray _bytes;
    qsizetype _position = 0;
};

} // namespace Standin::Wire
