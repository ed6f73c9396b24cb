/*
 * Packs a list of floats into one preference string and unpacks it, in a byte order that does not
 * depend on the machine.
 */
#include "net/saves/FloatArrayPrefs.h"

#include "foundation/log/DebugEx.h"
#include "foundation/prefs/PlayerPrefs.h"

#include <QtEndian>

namespace {

constexpr char FloatType = 0;
constexpr qsizetype FloatSize = sizeof(float);

} // namespace

void FloatArrayPrefs::Set(const QString& key, const std::vector<float>& values)
{
    // Two floats take 1 + 4 * 2 = 9 bytes. The fill value already puts the type into the first.
    QByteArray bytes(1 + FloatSize * std::ssize(values), FloatType);
    for (qsizetype i = 0; i < std::ssize(values); ++i)
        qToLittleEndian(values[i], bytes.data() + 1 + FloatSize * i);
    PlayerPrefs::SetString(key, QString::fromLatin1(bytes.toBase64()));
}

std::vector<float> FloatArrayPrefs::Get(const QString& key)
{
    if (!PlayerPrefs::HasKey(key))
        return {};
    const QByteArray bytes = QByteArray::fromBase64(PlayerPrefs::GetString(key).toLatin1());
    // Whole floats after the type byte leave 1, as 9 % 4 does. Empty data leaves 0, so bytes[0] is
    // not read.
    if (bytes.size() % FloatSize != 1 || bytes[0] != FloatType) {
        DebugEx::LogError("This preference is no list of floats: " + key);
        return {};
    }

    std::vector<float> values;
    for (qsizetype offset = 1; offset < bytes.size(); offset += FloatSize)
        values.push_back(qFromLittleEndian<float>(bytes.constData() + offset));
    return values;
}
