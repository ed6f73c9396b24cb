#include "device/protocol/MiniBinaryParser.h"

#include <algorithm>

namespace MiniBinaryParser {

QByteArrayView CustomEndianBinaryReader::ReadBytes(qsizetype count)
{
    const QByteArrayView block = _bytes.sliced(_position, std::clamp<qsizetype>(count, 0, _bytes.size() - _position));
    _position += block.size();
    return block;
}

void CustomEndianBinaryReader::Seek(qsizetype position)
{
    _position = std::clamp<qsizetype>(position, 0, _bytes.size());
}

Symbol From::Bytes(qsizetype count, std::function<void(const QByteArray&)> action)
{
    return Bytes([count] { return count; }, std::move(action));
}

Symbol From::Bytes(std::function<qsizetype()> count, std::function<void(const QByteArray&)> action)
{
    return Symbol([count = std::move(count), action = std::move(action)](CustomEndianBinaryReader& reader) {
        action(reader.ReadBytes(count()).toByteArray());
        return true;
    });
}

Symbol From::EpochTimestamp(std::function<void(const QDateTime&)> action)
{
    return UInt32(
        [action = std::move(action)](quint32 seconds) { action(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)); });
}

Symbol From::Guid(std::function<void(const QUuid&)> action)
{
    static constexpr qsizetype GuidSize = 16;
    return Bytes(GuidSize, [action = std::move(action)](const QByteArray& bytes) {
        if (bytes.size() < GuidSize)
            throw EndOfData();
        action(QUuid::fromRfc4122(bytes));
    });
}

Match Parse(QByteArrayView bytes, Endian endian, const std::vector<Symbol>& symbols)
{
    CustomEndianBinaryReader reader(bytes, endian);
    Match match;
    for (std::size_t step = 0; step < symbols.size();) {
        const qsizetype position = reader.Position();
        if (step == 0)
            match.Start = position;
        if (symbols[step].Parse(reader)) {
            ++step;
        } else {
            reader.Seek(position + 1);
            step = 0;
        }
    }
    match.End = reader.Position();
    match.MatchedBytes = bytes.sliced(match.Start, match.End - match.Start).toByteArray();
    match.UnmatchedBytes = bytes.first(match.Start).toByteArray() + bytes.sliced(match.End).toByteArray();
    return match;
}

} // namespace MiniBinaryParser
