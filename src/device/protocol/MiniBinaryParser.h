#pragma once

#include "device/protocol/BitConverterEx.h"

#include <QDateTime>
#include <QUuid>

#include <functional>
#include <type_traits>
#include <vector>

/// Describes a binary layout as a list of read steps. Constant steps turn the list into a pattern to search for.
namespace MiniBinaryParser {

/// Reads numbers in one byte order. It never leaves the bytes it was given, which must outlive it.
class CustomEndianBinaryReader
{
public:
    CustomEndianBinaryReader(QByteArrayView bytes, Endian endian) : _bytes(bytes), _endian(endian) {}

    /// Throws EndOfData when the value is not there in full.
    template <class T>
    T Read()
    {
        return BitConverterEx::To<T>(ReadBytes(sizeof(T)), _endian);
    }

    /// Gives fewer bytes than asked for when the data ends first.
    QByteArrayView ReadBytes(qsizetype count);

    qsizetype Position() const { return _position; }
    void Seek(qsizetype position);

private:
    QByteArrayView _bytes;
    Endian _endian;
    qsizetype _position = 0;
};

/// One read step. `Parse` tells whether the step matched.
struct Symbol
{
    explicit Symbol(std::function<bool(CustomEndianBinaryReader&)> parse) : Parse(std::move(parse)) {}

    /// A plain number in a layout is a step that matches only that number.
    template <class T>
    Symbol(T constant) requires std::is_arithmetic_v<T> // NOLINT(google-explicit-constructor)
        : Parse([constant](CustomEndianBinaryReader& reader) { return reader.Read<T>() == constant; })
    {}

    std::function<bool(CustomEndianBinaryReader&)> Parse;
};

/// Where a layout was found.
struct Match
{
    qsizetype Start = 0;
    qsizetype End = 0;
    QByteArray MatchedBytes;
    QByteArray UnmatchedBytes;

    qsizetype Count() const { return MatchedBytes.size(); }
};

/// The steps that read a field, hand it to an action and always match.
namespace From {

template <class T>
Symbol Number(std::function<void(T)> action)
{
    return Symbol([action = std::move(action)](CustomEndianBinaryReader& reader) {
        action(reader.Read<T>());
        return true;
    });
}

inline constexpr auto SByte = Number<qint8>;
inline constexpr auto Byte = Number<quint8>;
inline constexpr auto Int16 = Number<qint16>;
inline constexpr auto UInt16 = Number<quint16>;
inline constexpr auto Int32 = Number<qint32>;
inline constexpr auto UInt32 = Number<quint32>;
inline constexpr auto Int64 = Number<qint64>;
inline constexpr auto UInt64 = Number<quint64>;

/// Reads as many bytes as `field` is wide, into `field`.
template <class T>
Symbol Field(T& field)
{
    return Number<T>([&field](T value) { field = value; });
}

Symbol Bytes(qsizetype count, std::function<void(const QByteArray&)> action);
/// A block whose length is known only once the steps before it have run.
Symbol Bytes(std::function<qsizetype()> count, std::function<void(const QByteArray&)> action);
/// Unix seconds in 32 bits.
Symbol EpochTimestamp(std::function<void(const QDateTime&)> action);
Symbol Guid(std::function<void(const QUuid&)> action);

} // namespace From

/// Runs the steps over the bytes. Throws EndOfData when the bytes end before every step has matched.
Match Parse(QByteArrayView bytes, Endian endian, const std::vector<Symbol>& symbols);

} // namespace MiniBinaryParser
