#pragma once

#include <QByteArray>
#include <QtEndian>

#include <stdexcept>
#include <vector>

enum class Endian { Big = 0, Little = 1 };

/// The bytes ended before the value that was being read from them.
struct EndOfData : std::runtime_error
{
    EndOfData() : std::runtime_error("Unable to read beyond the end of the data") {}
};

/// Numbers to bytes and back, in a chosen byte order.
namespace BitConverterEx {

template <class T>
QByteArray GetBytes(T value, Endian endian)
{
    QByteArray bytes(sizeof(T), Qt::Uninitialized);
    if (endian == Endian::Little)
        qToLittleEndian(value, bytes.data());
    else
        qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray GetBytes(bool value)
{
    return {1, value ? '\1' : '\0'};
}

/// Reads a number from the front of `bytes`; throws EndOfData when they are too few.
template <class T>
T To(QByteArrayView bytes, Endian endian)
{
    if (bytes.size() < static_cast<qsizetype>(sizeof(T)))
        throw EndOfData();
    return endian == Endian::Little ? qFromLittleEndian<T>(bytes.data()) : qFromBigEndian<T>(bytes.data());
}

inline quint16 ToUInt16(QByteArrayView bytes, Endian endian)
{
    return To<quint16>(bytes, endian);
}

inline quint32 ToUInt32(QByteArrayView bytes, Endian endian)
{
    return To<quint32>(bytes, endian);
}

/// Consecutive little-endian pairs; an odd last byte is left out.
inline std::vector<quint16> GetUint16Array(QByteArrayView bytes)
{
    std::vector<quint16> values;
    for (qsizetype at = 0; at + 2 <= bytes.size(); at += 2)
        values.push_back(ToUInt16(bytes.sliced(at), Endian::Little));
    return values;
}

} // namespace BitConverterEx
