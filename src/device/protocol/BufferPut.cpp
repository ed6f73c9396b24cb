#include "device/protocol/BufferPut.h"

#include "device/protocol/Crc16.h"

namespace {

QString ValueText(const BufData& field)
{
    if (!field.Value)
        return {};
    return field.customValue ? QString("%1(%2)").arg(JsonEx::ToText(*field.customValue), JsonEx::ToText(*field.Value))
                             : JsonEx::ToText(*field.Value);
}

} // namespace

BufferPut::BufferPut(QString tag, std::optional<int> code) : tag(std::move(tag)), code(code) {}

template <class T>
BufferPut& BufferPut::Write(T value, Endian endian, const QString& name, std::optional<Json> customValue)
{
    _buffer += BitConverterEx::GetBytes(value, endian);
    _data.push_back({name, Json(value), sizeof(T), endian == Endian::Little, std::move(customValue)});
    return *this;
}

BufferPut& BufferPut::WriteUInt8(quint8 value, const QString& name, std::optional<Json> customValue)
{
    return Write(value, Endian::Little, name, std::move(customValue));
}

BufferPut& BufferPut::WriteUInt16LE(quint16 value, const QString& name)
{
    return Write(value, Endian::Little, name);
}

BufferPut& BufferPut::WriteUInt16BE(quint16 value, const QString& name)
{
    return Write(value, Endian::Big, name);
}

BufferPut& BufferPut::WriteUInt32LE(quint32 value, const QString& name, std::optional<Json> customValue)
{
    return Write(value, Endian::Little, name, std::move(customValue));
}

BufferPut& BufferPut::WriteUInt64LE(quint64 value, const QString& name)
{
    return Write(value, Endian::Little, name);
}

BufferPut& BufferPut::WriteUint8Array(const std::vector<quint32>& values, const QString& name)
{
    for (const quint32 value : values) {
        for (const char byte : BitConverterEx::GetBytes(value, Endian::Little))
            WriteUInt8(static_cast<quint8>(byte));
    }
    _data.push_back({name, Json(values), std::ssize(values), true, std::nullopt});
    return *this;
}

BufferPut& BufferPut::AddWord8LE(bool value, const QString& name)
{
    _buffer += BitConverterEx::GetBytes(value);
    _data.push_back({name, Json(value), 1, true, std::nullopt});
    return *this;
}

BufferPut& BufferPut::Put(const QString& text, qsizetype count, const QString& name)
{
    _buffer += text.toUtf8().leftJustified(count, '\0');
    _data.push_back({name, Json(text), count, true, std::nullopt});
    return *this;
}

BufferPut& BufferPut::PutSecret(const QString& text, qsizetype count, const QString& name)
{
    Put(text, count, name);
    _data.back().Value.reset();
    _holdsSecret = true;
    return *this;
}

BufferPut& BufferPut::WriteCRC16BE()
{
    return WriteChecksum(Endian::Big);
}

BufferPut& BufferPut::WriteCRC16()
{
    return WriteChecksum(Endian::Little);
}

BufferPut& BufferPut::WriteChecksum(Endian endian)
{
    Write(Crc16::ComputeChecksum(_buffer), endian, "Crc16");
    if (_holdsSecret) // the checksum would let a reader of the log test guesses
        _data.back().Value.reset();
    return *this;
}

QString BufferPut::GetDebugDataAsText() const
{
    if (_data.empty())
        return {};
    QString text = "{\n";
    for (const BufData& field : _data) {
        const QString name = field.Name.isEmpty() ? "NoName" : field.Name;
        text += name + '(' + QString::number(field.Length) + ") = " + ValueText(field) + '\n';
    }
    return text + "}\n";
}
