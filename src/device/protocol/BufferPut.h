#pragma once

#include "device/protocol/BitConverterEx.h"
#include "foundation/json/Json.h"

#include <QString>

#include <optional>
#include <vector>

/// One written field, as the readable dump of a frame shows it.
struct BufData
{
    QString Name;
    std::optional<Json> Value; ///< None for a secret, which no dump may show.
    qsizetype Length = 0;
    bool isLittleEndian = true;
    std::optional<Json> customValue; ///< What the value means, e.g. the decimal number of a BCD field.
};

/// A frame being written, with a description of each field for the traffic log.
class BufferPut
{
public:
    explicit BufferPut(QString tag, std::optional<int> code = 0);

    BufferPut& WriteUInt8(quint8 value, const QString& name = {}, std::optional<Json> customValue = {});
    BufferPut& WriteUInt16LE(quint16 value, const QString& name = {});
    BufferPut& WriteUInt16BE(quint16 value, const QString& name = {});
    BufferPut& WriteUInt32LE(quint32 value, const QString& name = {}, std::optional<Json> customValue = {});
    BufferPut& WriteUInt64LE(quint64 value, const QString& name = {});
    /// Each value as four bytes, low first.
    BufferPut& WriteUint8Array(const std::vector<quint32>& values, const QString& name);
    BufferPut& AddWord8LE(bool value, const QString& name = {});
    /// The text as UTF-8, padded with NUL to `count` bytes. The caller sees to it that the text fits.
    BufferPut& Put(const QString& text, qsizetype count, const QString& name);
    /// As `Put`, but neither the dump nor the traffic log will reveal the text.
    BufferPut& PutSecret(const QString& text, qsizetype count, const QString& name);
    BufferPut& WriteCRC16BE();
    BufferPut& WriteCRC16();

    QByteArray GetBytes() const { return _buffer; }
    QString GetDebugDataAsText() const;
    bool HoldsSecret() const { return _holdsSecret; }

    QString tag;             ///< Names the request in logs.
    std::optional<int> code; ///< The command code, for display only.

private:
    template <class T>
    BufferPut& Write(T value, Endian endian, const QString& name, std::optional<Json> customValue = {});
    BufferPut& WriteChecksum(Endian endian);

    QByteArray _buffer;
    std::vector<BufData> _data;
    bool _holdsSecret = false;
};
