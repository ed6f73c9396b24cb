#include "standin/abacus/Wire.h"

namespace Standin::Wire {

quint16 Checksum(QByteArrayView bytes)
{
    quint16 crc = 0;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
    }
    return crc;
}

quint32 ToBcd(int number)
{
    quint32 bcd = 0;
    for (int shift = 0; number > 0 && shift < 32; shift += 4, number /= 10)
        bcd |= static_cast<quint32>(number % 10) << shift;
    return bcd;
}

std::optional<int> FromBcd(quint32 bcd)
{
    int number = 0;
    for (int shift = 28; shift >= 0; shift -= 4) {
        const int digit = static_cast<int>(bcd >> shift) & 0xF;
        if (digit > 9)
            return std::nullopt;
        number = number * 10 + digit;
    }
    return number;
}

Writer& Writer::PutHighFirst(quint32 value, int size)
{
    while (size-- > 0)
        Put(value >> (8 * size), 1);
    return *this;
}

Writer& Writer::PutBlock(const QByteArray& block, int size)
{
    _bytes += block.leftJustified(size, '\0', true);
    return *this;
}

QByteArray Reader::TakeText(int size)
{
    const QByteArray field = _bytes.mid(_position, size);
    _position += size;
    return field.split('\0').constFirst();
}

quint64 Reader::TakeNumber(int size)
{
    _position += size;
    quint64 value = 0;
    for (int i = 1; Ok() && i <= size; ++i)
        value = value << 8 | static_cast<quint8>(_bytes[_position - i]);
    return value;
}

} // namespace Standin::Wire
