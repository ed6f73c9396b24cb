#pragma once

#include <QByteArrayView>

/// CRC-16/XMODEM, the checksum that ends every frame in both directions.
namespace Crc16 {

quint16 ComputeChecksum(QByteArrayView bytes);

/// The checksum travels high byte first, so an intact frame sums to zero with it.
inline bool IsIntact(QByteArrayView frame)
{
    return ComputeChecksum(frame) == 0;
}

} // namespace Crc16
