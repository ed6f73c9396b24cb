#pragma once

#include "device/protocol/BitConverterEx.h"
#include "device/protocol/Crc16.h"

inline QByteArray Hex(const QByteArray& text)
{
    return QByteArray::fromHex(text);
}

/// A frame as a device would send it: the given bytes and their checksum.
inline QByteArray Sealed(const QByteArray& hex)
{
    const QByteArray bytes = Hex(hex);
    return bytes + BitConverterEx::GetBytes(Crc16::ComputeChecksum(bytes), Endian::Big);
}
