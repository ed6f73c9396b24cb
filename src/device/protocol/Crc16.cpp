#include "device/protocol/Crc16.h"

#include <array>

namespace {

constexpr quint16 Polynomial = 0x1021;

constexpr auto Table = [] {
    std::array<quint16, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        auto crc = static_cast<quint16>(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<quint16>((crc << 1) ^ ((crc & 0x8000) != 0 ? Polynomial : 0));
        table[byte] = crc;
    }
    return table;
}();

} // namespace

quint16 Crc16::ComputeChecksum(QByteArrayView bytes)
{
    quint16 crc = 0;
    for (const char byte : bytes)
        crc = static_cast<quint16>(Table[(crc >> 8) ^ static_cast<quint8>(byte)] ^ (crc << 8));
    return crc;
}
